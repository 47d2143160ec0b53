#pragma once
// Layer names and their numbers (0 to 31), shared by physics masks and camera culling.
#include <string>
#include <string_view>
#include <vector>

namespace eng::layers {

// Replaces the table; entry i names layer i. Layer 0 is always "Default".
void setNames(std::vector<std::string> names);
// The layer's number, or -1 when no layer has that name.
int byName(std::string_view name);
const std::string& name(int layer);
// The mask bit of every named layer.
unsigned maskOf(std::initializer_list<std::string_view> names);

}  // namespace eng::layers
