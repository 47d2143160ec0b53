#pragma once
// Animation assets (clips, animator controllers) are content files, loaded once by name and
// shared by every field that names them. In content a field holding one takes
//   "DialogOpen"   the file FOLDER/DialogOpen.json under the content folder (subfolders allowed)
//   { ... }        the asset written inline
//   null           none
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/json_reading.h"
#include "engine/scene/field_traits.h"

namespace eng {

// A shared, read-only handle to a loaded asset; empty when the field names none.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::shared_ptr<const T> asset) : asset_(std::move(asset)) {}
  const T* get() const { return asset_.get(); }
  const T* operator->() const { return asset_.get(); }
  const T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const AssetRef& other) const { return asset_ == other.asset_; }

 private:
  std::shared_ptr<const T> asset_;
};

// Where an asset was written, for messages that point into it.
struct AssetSource {
  std::string file;  // under the content folder; empty for an asset inline in a scene or template
  std::string name;  // the name it is known by
  bool inlined = false;  // written inside another file or field rather than in a file of its own
  // `clip "Open" (clips/Open.json: /tracks/1)`, or `clip "Open" at /tracks/1` when it is inline in
  // a scene or template.
  std::string describe(std::string_view kind, const std::string& path) const;
};

using AssetParser =
    std::function<std::shared_ptr<const void>(const Json& body, const AssetSource& source, const std::string& path)>;

// The asset FOLDER/NAME.json, read and parsed the first time it is asked for. A name that is no
// file is an AssetError at `path`; a file that is broken is a ContentError naming that file.
std::shared_ptr<const void> loadNamedAsset(std::string_view folder, std::string_view kind, const std::string& name,
                                           const std::string& path, const AssetParser& parse);

// Reads an asset value (a name, an inline object or null) at `path`. T provides kFolder, kKind and
// parse(json, source, path). An inline asset is described by `inlineSource` (its file, if it sits in
// one, and the name it gets when it names none itself).
template <class T>
AssetRef<T> readAsset(const Json& j, const std::string& path, const AssetSource& inlineSource) {
  if (j.is_null()) return {};
  if (j.is_object()) return AssetRef<T>(T::parse(j, inlineSource, path));
  if (j.is_string()) {
    const AssetParser parse = [](const Json& body, const AssetSource& source, const std::string& at) {
      return std::shared_ptr<const void>(T::parse(body, source, at));
    };
    return AssetRef<T>(std::static_pointer_cast<const T>(
        loadNamedAsset(T::kFolder, T::kKind, j.get<std::string>(), path, parse)));
  }
  throw AssetError(path, std::string("expected the name of a ") + T::kKind + " in quotes, an inline " + T::kKind +
                             " { ... }, or null");
}

template <class T>
struct FieldTraits<AssetRef<T>> {
  static void load(AssetRef<T>& out, const Json& j, LoadContext&) {
    try {
      out = readAsset<T>(j, "", AssetSource{"", "", true});
    } catch (const AssetError& e) {
      throw FieldError(e.what());
    }
  }
  static Json dump(const AssetRef<T>& v) { return v ? Json(v->name) : Json(nullptr); }
  static void copy(AssetRef<T>& to, const AssetRef<T>& from, const CloneMap&) { to = from; }
};

}  // namespace eng
