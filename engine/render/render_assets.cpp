/*
 * Keeps one shared library of meshes, materials, textures and render targets, cached by name. A
 * load function looks in its cache first, then reads or builds the asset and stores it only on
 * success, so a name that failed is tried again on the next call. Materials load their textures,
 * and meshes their part meshes, through the same functions, so loads nest. Problems inside an
 * asset's JSON arise as AssetError and leave the load functions as ContentError naming the file;
 * the find functions log that and return null.
 */
#include "engine/render/render_assets.h"

#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/image_codec.h"
#include "engine/render/json_fields.h"
#include "engine/render/mesh_recipe.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// The transparent comparator lets find take a string_view without building a std::string for each
// lookup.
template <class T>
using Cache = std::map<std::string, T, std::less<>>;

struct Library {
  Cache<MeshPtr> meshes;
  Cache<MaterialPtr> materials;
  Cache<TexturePtr> textures;
  Cache<RenderTargetPtr> targets;
  // Meshes whose build has started but not finished; several at once when parts name other meshes.
  std::set<std::string, std::less<>> meshesBeingBuilt;
  MaterialPtr defaultMaterial = std::make_shared<Material>("default");
};

Library& library() {
  static Library instance;
  return instance;
}

// Asset names stay inside their folder of the content.
void checkName(std::string_view name, const std::string& file) {
  // Compares whole path parts, so "props/../lamp" is refused although it would resolve inside the
  // folder, while "lamp..old" passes.
  const fs::path p(name);
  bool escapes = name.empty() || p.is_absolute();
  for (const auto& part : p)
    if (part == "..") escapes = true;
  if (escapes) throw ContentError(file, "", "\"" + std::string(name) + "\" is not an asset name");
}

Json readAssetJson(const std::string& relative) {
  const fs::path file = contentRoot() / relative;
  if (!fs::exists(file)) throw ContentError(relative, "", "there is no such file in " + contentRoot().string());
  return Content(contentRoot()).readJson(relative);
}

// Handed to buildMeshRecipe as its lookup, which makes loadMesh recursive. A failure in the part's
// own file is rethrown at the part's place in the outer recipe, with the inner report as its text.
MeshPtr lookupPartMesh(std::string_view name, const std::string& path) {
  try {
    return loadMesh(name);
  } catch (const ContentError& e) {
    throw AssetError(path, e.what());
  }
}

TexturePtr builtinTexture(std::string_view name) {
  auto image = std::make_shared<Image>();
  if (name == "builtin/white") {
    image->resize(1, 1, 4);
    image->pixels = {255, 255, 255, 255};
  } else if (name == "builtin/blob" || name == "builtin/dot") {
    // A soft round spot: black for shadows, white for particles (which take their colour).
    constexpr int size = 64;
    const std::uint8_t shade = name == "builtin/dot" ? 255 : 0;
    image->resize(size, size, 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float dx = (float(x) + 0.5f) / size * 2.0f - 1.0f, dy = (float(y) + 0.5f) / size * 2.0f - 1.0f;
        // The cap at 1 keeps the corners clear. Pixel (0, 0) lies about 1.39 from the centre,
        // where the falloff below would have risen again to an alpha of 224; capped, it gives 0.
        const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        const float a = (1.0f - r * r) * (1.0f - r * r);
        std::uint8_t* p = &image->pixels[std::size_t((y * size + x) * 4)];
        p[0] = p[1] = p[2] = shade;
        // Adding 0.5 rounds to the nearest step: at r = 0.5 the falloff is 0.5625, which gives
        // 143.
        p[3] = std::uint8_t(a * 255.0f + 0.5f);
      }
  } else {
    return nullptr;
  }
  image->touch();
  return image;
}

MaterialPtr parseMaterial(const Json& j, std::string name) {
  const JsonFields f(j, "", "a material", {"color", "texture", "lit", "blend", "colors", "floats"});
  auto material = std::make_shared<Material>(std::move(name));
  material->setColor(f.color("color", glm::vec4(1.0f)));
  material->setLit(f.flag("lit", true));
  // The choice is cast straight to BlendMode, so the order of these words must match the order of
  // the enum.
  material->setBlend(BlendMode(f.choice("blend", {"opaque", "alpha"}, 0)));
  if (f.has("texture")) {
    // A texture's ContentError names the picture's file; failing the field instead ties the
    // problem to the material that asked for it.
    try {
      material->setTexture(loadTexture(f.text("texture", "")));
    } catch (const ContentError& e) {
      f.fail("texture", e.what());
    }
  }
  for (const char* group : {"colors", "floats"}) {
    if (!f.has(group)) continue;
    const Json& list = f.at(group);
    if (!list.is_object()) f.fail(group, "expected { \"_Name\": value, ... }");
    for (const auto& [property, value] : list.items()) {
      const std::string path = f.pathOf(group) + "/" + property;
      if (group[0] == 'c') {
        glm::vec4 c;
        if (!parseColor(value, c)) throw AssetError(path, "expected a colour");
        material->setColor(property, c);
      } else {
        if (!holdsFloat(value)) throw AssetError(path, "expected a number within the range of a float");
        material->setFloat(property, value.get<float>());
      }
    }
  }
  return material;
}

// Turns only ContentError into null; other exceptions pass through to the caller.
template <class T, class Load>
T findLogged(std::string_view name, const char* what, Load load) {
  try {
    return load(name);
  } catch (const ContentError& e) {
    log::error("{} \"{}\": {}", what, std::string(name), e.what());
    return nullptr;
  }
}

}  // namespace

MeshPtr loadMesh(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.meshes.find(name); it != lib.meshes.end()) return it->second;
  const std::string file = "meshes/" + std::string(name) + ".json";
  checkName(name, file);
  // Stops endless recursion. If a has a part b and b has a part a, loading a marks a, then b, then
  // asks for a again: it is not cached yet but is marked, so the load fails here and the error
  // travels back out through both recipes.
  if (lib.meshesBeingBuilt.contains(name)) throw ContentError(file, "", "the mesh contains a copy of itself");
  const Json recipe = readAssetJson(file);
  lib.meshesBeingBuilt.emplace(name);
  MeshPtr mesh;
  try {
    mesh = buildMeshRecipe(recipe, std::string(name), lookupPartMesh);
  } catch (const AssetError& e) {
    // The mark must go on failure too, or the next attempt would report a mesh inside itself
    // instead of the real problem.
    lib.meshesBeingBuilt.erase(lib.meshesBeingBuilt.find(name));
    throw ContentError(file, e.path(), e.problem());
  }
  lib.meshesBeingBuilt.erase(lib.meshesBeingBuilt.find(name));
  lib.meshes.emplace(std::string(name), mesh);
  return mesh;
}

MaterialPtr loadMaterial(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.materials.find(name); it != lib.materials.end()) return it->second;
  const std::string file = "materials/" + std::string(name) + ".json";
  checkName(name, file);
  try {
    MaterialPtr material = parseMaterial(readAssetJson(file), std::string(name));
    lib.materials.emplace(std::string(name), material);
    return material;
  } catch (const AssetError& e) {
    throw ContentError(file, e.path(), e.problem());
  }
}

TexturePtr loadTexture(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.textures.find(name); it != lib.textures.end()) return it->second;
  // Built-in names come before files, so a picture stored under such a name is not read.
  TexturePtr texture = builtinTexture(name);
  if (!texture) {
    checkName(name, "textures/" + std::string(name));
    std::string file;
    // The loop goes on after a hit, so with both files present the .jpg is used.
    for (const char* extension : {".png", ".jpg"}) {
      const std::string candidate = "textures/" + std::string(name) + extension;
      if (fs::exists(contentRoot() / candidate)) file = candidate;
    }
    if (file.empty())
      throw ContentError("textures/" + std::string(name) + ".png", "", "there is no such picture (.png or .jpg)");
    auto image = std::make_shared<Image>();
    std::string error;
    if (!readImageFile(contentRoot() / file, *image, error)) throw ContentError(file, "", error);
    texture = image;
  }
  lib.textures.emplace(std::string(name), texture);
  return texture;
}

RenderTargetPtr loadRenderTarget(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.targets.find(name); it != lib.targets.end()) return it->second;
  const std::string file = "targets/" + std::string(name) + ".json";
  checkName(name, file);
  try {
    const Json j = readAssetJson(file);
    const JsonFields f(j, "", "a render target", {"width", "height"});
    // Both sides are required; without this check a missing one would fall to the default of 0
    // passed below.
    if (!f.has("width") || !f.has("height")) throw AssetError("", "expected {\"width\": W, \"height\": H}");
    auto target = std::make_shared<RenderTarget>(std::string(name), f.wholeNumber("width", 0, 1, 4096),
                                                 f.wholeNumber("height", 0, 1, 4096));
    lib.targets.emplace(std::string(name), target);
    return target;
  } catch (const AssetError& e) {
    throw ContentError(file, e.path(), e.problem());
  }
}

// Not cached: each call builds a new mesh, though parts that name a mesh still share the library's
// copy.
MeshPtr buildInlineMesh(const Json& recipe) { return buildMeshRecipe(recipe, "inline", lookupPartMesh); }

MaterialPtr buildInlineMaterial(const Json& description) { return parseMaterial(description, "inline"); }

MeshPtr findMesh(std::string_view name) { return findLogged<MeshPtr>(name, "mesh", loadMesh); }
MaterialPtr findMaterial(std::string_view name) { return findLogged<MaterialPtr>(name, "material", loadMaterial); }
TexturePtr findTexture(std::string_view name) { return findLogged<TexturePtr>(name, "texture", loadTexture); }
RenderTargetPtr findRenderTarget(std::string_view name) {
  return findLogged<RenderTargetPtr>(name, "render target", loadRenderTarget);
}

MaterialPtr defaultMaterial() { return library().defaultMaterial; }

// Also replaces the default material. Assets held elsewhere live on through their own pointers,
// but loading the same name again then gives a different object.
void clearRenderAssets() { library() = Library{}; }

}  // namespace eng
