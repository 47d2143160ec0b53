#pragma once
// Reading authored animation JSON. Every problem is an AssetError that names the JSON path where
// it was found, so the caller can report it against the file (or the field) that holds it.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/asset_error.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/value.h"

namespace eng {

// Fails unless `j` is a JSON object whose keys are all among `allowed`.
void expectObject(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed);
// Fails unless `j` is a JSON list.
void expectList(const Json& j, const std::string& path);

float readNumber(const Json& j, const std::string& path);
bool readBool(const Json& j, const std::string& path);
// A text that is not empty.
std::string readName(const Json& j, const std::string& path);
// An argument for a method called by name: nothing, true/false, a whole number, a number or a text.
Value readValue(const Json& j, const std::string& path);

}  // namespace eng
