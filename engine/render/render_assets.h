#pragma once
// Meshes, materials, textures and render targets by name, read from the content folder once and
// shared from then on:
//   meshes/NAME.json     a mesh recipe (mesh.h)
//   materials/NAME.json  a material (material.h)
//   textures/NAME.png    or NAME.jpg
//   targets/NAME.json    a render target (render_target.h)
// Names may contain folders ("props/lamp").
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/scene/field_traits.h"

namespace eng {

// For game code at run time: the asset, or null with the reason in the log.
MeshPtr findMesh(std::string_view name);
MaterialPtr findMaterial(std::string_view name);
TexturePtr findTexture(std::string_view name);
RenderTargetPtr findRenderTarget(std::string_view name);

// White, lit, opaque: the colours come from the mesh.
MaterialPtr defaultMaterial();

// For content loading: throw ContentError naming the asset's file, the place in it and the problem.
MeshPtr loadMesh(std::string_view name);
MaterialPtr loadMaterial(std::string_view name);
TexturePtr loadTexture(std::string_view name);
RenderTargetPtr loadRenderTarget(std::string_view name);

// Inline descriptions inside a component's field; throw AssetError with the path inside `j`.
MeshPtr buildInlineMesh(const Json& recipe);
MaterialPtr buildInlineMaterial(const Json& description);

// Forgets every asset read so far (a new game starts with a new content folder).
void clearRenderAssets();

}  // namespace eng
