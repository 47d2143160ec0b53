/*
 * Fills mesh, material and render target fields from JSON, all through one template that picks a
 * path by the kind of value: null, a name or an inline object. Errors from the asset loaders
 * become FieldError, and since the assignment comes after the load, a failed load leaves the field
 * as it was.
 */
#include "engine/render/render_fields.h"

#include "engine/content/content_error.h"
#include "engine/base/asset_error.h"
#include "engine/render/render_assets.h"

namespace eng {
namespace {

// Loads a named asset or an inline description, turning its problems into the field's error.
template <class T, class ByName, class Inline>
void loadAsset(T& out, const Json& j, ByName byName, Inline buildInline, const char* expected) {
  if (j.is_null()) {
    out = nullptr;
  } else if (j.is_string()) {
    try {
      out = byName(j.get<std::string>());
    } catch (const ContentError& e) {
      throw FieldError(e.what());
    }
  } else if (j.is_object() && buildInline) {
    try {
      out = buildInline(j);
    } catch (const AssetError& e) {
      throw FieldError(std::string("inside it: ") + e.what());
    }
  } else {
    throw FieldError(expected);
  }
}

}  // namespace

void FieldTraits<MeshPtr>::load(MeshPtr& out, const Json& j, LoadContext&) {
  loadAsset(out, j, loadMesh, buildInlineMesh, "expected a mesh name in quotes or a recipe {\"parts\": [...]}");
}

void FieldTraits<MaterialPtr>::load(MaterialPtr& out, const Json& j, LoadContext&) {
  loadAsset(out, j, loadMaterial, buildInlineMaterial, "expected a material name in quotes or a material { ... }");
}

void FieldTraits<RenderTargetPtr>::load(RenderTargetPtr& out, const Json& j, LoadContext&) {
  // A bare nullptr could not be called in the template; the typed null pointer compiles and tests
  // false, so an object here ends in the "expected" error.
  loadAsset(out, j, loadRenderTarget, static_cast<RenderTargetPtr (*)(const Json&)>(nullptr),
            "expected a render target name in quotes");
}

}  // namespace eng
