/*
 * Turns code lists into joined text and back, and teaches the field system to load, dump and copy
 * the two terrain records. Loading rejects a code containing the separator, since Split would cut
 * such a code in two after a Join.
 */
#include "track/terrain_code.h"

namespace terrain_code {

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> codes;
  if (text.empty()) return codes;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(';', start);
    // For "A00;" the first pass takes "A00" and sets start to 4, the text's size; substr allows
    // that position and yields the final empty code.
    codes.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return codes;
}

// A list holding one empty code joins to the empty text, which Split reads back as no codes at
// all.
std::string Join(const std::vector<std::string>& codes) {
  std::string text;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) text += ';';
    text += codes[i];
  }
  return text;
}

}  // namespace terrain_code

void eng::FieldTraits<ListCodeTerrain>::load(ListCodeTerrain& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("listTerrain"))
    throw FieldError("expected {\"listTerrain\": [codes]}");
  for (const auto& [key, value] : j.items())
    if (key != "listTerrain") throw FieldError("a scene has only \"listTerrain\", not \"" + key + "\"");
  try {
    // The list is stored in out before its codes are checked, so after a throw out must not be
    // used.
    FieldTraits<std::vector<std::string>>::load(out.listTerrain, j["listTerrain"], ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string("listTerrain: ") + e.what());
  }
  for (std::size_t i = 0; i < out.listTerrain.size(); ++i)
    if (out.listTerrain[i].find(';') != std::string::npos)
      throw FieldError("listTerrain item " + std::to_string(i) + ": a terrain code never holds \";\"");
}

eng::Json eng::FieldTraits<ListCodeTerrain>::dump(const ListCodeTerrain& v) {
  return Json{{"listTerrain", v.listTerrain}};
}

void eng::FieldTraits<ListUseTerrain>::load(ListUseTerrain&, const Json&, LoadContext&) {
  throw FieldError("the pool builds its instance lists itself; content does not set them");
}

eng::Json eng::FieldTraits<ListUseTerrain>::dump(const ListUseTerrain& v) {
  return Json{{"listTerrain", FieldTraits<std::vector<Ref<GameObject>>>::dump(v.listTerrain)}};
}

// The references are copied through their own traits so that the clone map reaches them; a plain
// assignment would bypass it.
void eng::FieldTraits<ListUseTerrain>::copy(ListUseTerrain& to, const ListUseTerrain& from, const CloneMap& map) {
  FieldTraits<std::vector<Ref<GameObject>>>::copy(to.listTerrain, from.listTerrain, map);
}
