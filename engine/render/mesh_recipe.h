#pragma once
// Turns a recipe (the format described in mesh.h) into one merged mesh.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/scene/field_traits.h"

namespace eng {

// Finds the mesh asset a part names with "mesh"; throws AssetError when it cannot.
using MeshLookup = std::function<MeshPtr(std::string_view name, const std::string& path)>;

// Throws AssetError naming the JSON path of what is wrong (a part without a shape, an unknown
// shape, a wrong value).
MeshPtr buildMeshRecipe(const Json& recipe, std::string name, const MeshLookup& lookup);

}  // namespace eng
