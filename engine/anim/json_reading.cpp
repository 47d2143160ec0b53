/*
 * Checks and converts single JSON values for the animation readers, throwing an AssetError with
 * the caller's path on a mismatch. The functions share no state: a caller that steps into a list
 * or an object extends the path itself before it calls.
 */
#include "engine/anim/json_reading.h"

namespace eng {

void expectObject(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
  if (!j.is_object()) throw AssetError(path, "expected an object { ... }");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    if (known) continue;
    std::string list;
    for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
    throw AssetError(path + "/" + key, "unknown key; expected one of " + list);
  }
}

void expectList(const Json& j, const std::string& path) {
  if (!j.is_array()) throw AssetError(path, "expected a list [ ... ]");
}

float readNumber(const Json& j, const std::string& path) {
  try {
    // readFloat is given no path, so its FieldError is caught and thrown again with one.
    return readFloat(j);
  } catch (const FieldError& e) {
    throw AssetError(path, e.what());
  }
}

bool readBool(const Json& j, const std::string& path) {
  if (!j.is_boolean()) throw AssetError(path, "expected true or false");
  return j.get<bool>();
}

std::string readName(const Json& j, const std::string& path) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) throw AssetError(path, "expected a name in quotes");
  return j.get<std::string>();
}

Value readValue(const Json& j, const std::string& path) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // Tested before get<int>, which would narrow silently: 3000000000 is refused here. Whole numbers
  // must also come before the general number branch, which would make them floats.
  if (j.is_number_integer() && !holdsWhole<int>(j)) throw AssetError(path, "a whole number must lie within 32 bits");
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return readNumber(j, path);
  if (j.is_string()) return j.get<std::string>();
  throw AssetError(path, "expected null, true or false, a number or a text");
}

}  // namespace eng
