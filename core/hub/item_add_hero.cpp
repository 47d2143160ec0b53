/*
 * Reads and writes one SetupItemBody as a JSON object, and registers the list of them as the
 * setupItem field of ItemAddHero. dump writes the same five keys that load accepts, so the two
 * must change together.
 */
#include "core/hub/item_add_hero.h"

#include "engine/scene/class_registry.h"

// Keys may come in any order, and a missing one leaves out as it was: a fresh SetupItemBody
// without localScale keeps 1 on each axis. An unknown key is an error, so a misspelt name does not
// pass unnoticed.
void eng::FieldTraits<SetupItemBody>::load(SetupItemBody& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"codeBody\", \"nameBoneAdd\", \"localPoint\", \"localAngle\", \"localScale\"}");
  for (const auto& [key, value] : j.items()) {
    try {
      if (key == "codeBody") FieldTraits<std::string>::load(out.codeBody, value, ctx);
      else if (key == "nameBoneAdd") FieldTraits<std::string>::load(out.nameBoneAdd, value, ctx);
      else if (key == "localPoint") FieldTraits<glm::vec3>::load(out.localPoint, value, ctx);
      else if (key == "localAngle") FieldTraits<glm::vec3>::load(out.localAngle, value, ctx);
      else if (key == "localScale") FieldTraits<glm::vec3>::load(out.localScale, value, ctx);
      else throw FieldError("unknown key; an attachment takes codeBody, nameBoneAdd, localPoint, localAngle, localScale");
    } catch (const FieldError& e) {
      // Puts the key before the message, so the faulty entry can be found: "scale" gives "scale:
      // unknown key; ...".
      throw FieldError(key + ": " + e.what());
    }
  }
}

eng::Json eng::FieldTraits<SetupItemBody>::dump(const SetupItemBody& v) {
  return Json{{"codeBody", v.codeBody},
              {"nameBoneAdd", v.nameBoneAdd},
              {"localPoint", FieldTraits<glm::vec3>::dump(v.localPoint)},
              {"localAngle", FieldTraits<glm::vec3>::dump(v.localAngle)},
              {"localScale", FieldTraits<glm::vec3>::dump(v.localScale)}};
}

ENG_REGISTER(ItemAddHero) { c.field("setupItem", &ItemAddHero::setupItem); }
