#include "engine/anim/asset_ref.h"

#include <filesystem>
#include <map>

#include "engine/content/content.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Loaded assets by their full path, so two content folders (two test games) never share one.
std::map<std::string, std::shared_ptr<const void>, std::less<>>& loaded() {
  static std::map<std::string, std::shared_ptr<const void>, std::less<>> cache;
  return cache;
}

// Asset names stay inside their folder: no absolute paths and no way up.
bool isPlainName(const std::string& name) {
  if (name.empty() || name.find('\\') != std::string::npos) return false;
  const fs::path p(name);
  if (p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace

std::string AssetSource::describe(std::string_view kind, const std::string& path) const {
  const std::string what = std::string(kind) + " \"" + name + "\"";
  if (!file.empty()) return what + " (" + file + ": " + (path.empty() ? "/" : path) + ")";
  return path.empty() ? what : what + " at " + path;
}

std::shared_ptr<const void> loadNamedAsset(std::string_view folder, std::string_view kind, const std::string& name,
                                           const std::string& path, const AssetParser& parse) {
  if (!isPlainName(name))
    throw AssetError(path, "\"" + name + "\" is not a " + std::string(kind) + " name (names stay inside " +
                               std::string(folder) + "/)");
  const std::string relative = (fs::path(folder) / (name + ".json")).generic_string();
  std::string full = (contentRoot() / relative).lexically_normal().string();
#ifdef VELLORAN_GENERATED_ASSETS_DIR
  // Assets the build computed (tools/clips) come after the content's own.
  if (!fs::exists(full)) {
    const std::string made = (fs::path(VELLORAN_GENERATED_ASSETS_DIR) / relative).lexically_normal().string();
    if (fs::is_regular_file(made)) full = made;
  }
#endif
  auto& cache = loaded();
  if (auto it = cache.find(full); it != cache.end()) return it->second;
  if (!fs::exists(full))
    throw AssetError(path, "no " + std::string(kind) + " named \"" + name + "\" (there is no " + relative + ")");

  // The content reader names the file and line when the JSON does not parse.
  const Json body = Content::readJsonFile(full, relative);
  std::shared_ptr<const void> asset;
  try {
    asset = parse(body, AssetSource{relative, name, false}, "");
  } catch (const AssetError& e) {
    throw ContentError(relative, e.path(), e.problem());
  }
  cache.emplace(full, asset);
  return asset;
}

}  // namespace eng
