/*
 * Turns JSON into floats and into references to objects, components and templates, looking targets
 * up through the LoadContext. Null clears a reference, while a name or path that finds nothing
 * throws FieldError before the output is assigned, so a failed load leaves the old value in place.
 */
#include "engine/scene/field_traits.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace eng {

bool holdsFloat(const Json& j) {
  // Compared as a double, before narrowing: 1e39 fits a double but exceeds the float maximum, so
  // it is refused.
  return j.is_number() && std::abs(j.get<double>()) <= double(std::numeric_limits<float>::max());
}

float readFloat(const Json& j) {
  if (!j.is_number()) throw FieldError("expected a number");
  if (!holdsFloat(j)) throw FieldError("the number " + j.dump() + " is beyond what a float holds (about 3.4e38)");
  return j.get<float>();
}

void FieldTraits<Ref<GameObject>>::load(Ref<GameObject>& out, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError("expected the path of an object in quotes, or null");
  GameObject* o = ctx.resolvePath(j.get<std::string>());
  if (!o) throw FieldError("no object at the path \"" + j.get<std::string>() + "\"");
  out = o;
}

void FieldTraits<Ref<GameObject>>::copy(Ref<GameObject>& to, const Ref<GameObject>& from, const CloneMap& map) {
  // The clone's objects must be in the map by now, since a target not yet added maps to itself and
  // the copy would point into the source tree.
  to = map.map(from.get());
}

Json FieldTraits<Ref<GameObject>>::dump(const Ref<GameObject>& v) {
  return v ? Json(objectPath(v.get())) : Json(nullptr);
}

Behaviour* resolveComponentRef(const Json& j, LoadContext& ctx, const std::function<bool(Behaviour*)>& accept,
                               std::string_view wanted) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) throw FieldError("expected \"path\" or \"path:Class\" of a component, or null");
  const std::string text = j.get<std::string>();
  // The last colon splits the text: "Body/Arm:Collider" gives the path "Body/Arm" and the class
  // "Collider".
  const auto colon = text.rfind(':');
  const std::string path = colon == std::string::npos ? text : text.substr(0, colon);
  GameObject* o = ctx.resolvePath(path);
  if (!o) throw FieldError("no object at the path \"" + path + "\"");
  for (int i = 0; i < o->componentCount(); ++i) {
    Behaviour* c = o->component(i);
    // Both tests must pass, and the first match in component order wins.
    if (!accept(c)) continue;
    if (colon != std::string::npos && !c->classInfo().isA(text.substr(colon + 1))) continue;
    return c;
  }
  throw FieldError("the object at \"" + path + "\" has no " + std::string(wanted) +
                   (colon == std::string::npos ? "" : " named " + text.substr(colon + 1)));
}

void FieldTraits<Template>::load(Template& out, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) throw FieldError("expected a template name in quotes, or null");
  const std::string name = j.get<std::string>();
  GameObject* root = ctx.findTemplate(name);
  if (!root) throw FieldError("no template named \"" + name + "\"");
  // The name is kept beside the root because the dump writes it back.
  out = Template{Ref<GameObject>(root), name};
}

}  // namespace eng
