/*
 * Turns parsed JSON into a FontTable, going down from the root object to each font entry and
 * building the path of the current value on the way. The first unknown member or value of the
 * wrong kind throws, so the caller gets a whole table or none. Whether files exist or fallback
 * names are known is not checked here.
 */
#include "engine/text/font_table.h"

#include "engine/content/content_error.h"

namespace eng {
namespace {

class TableReader {
 public:
  TableReader(const std::string& fileName, const std::filesystem::path& contentDir)
      : fileName_(fileName), contentDir_(contentDir) {}

  FontTable read(const Json& json) {
    FontTable table;
    // The empty path stands for the root.
    expectObject(json, "");
    for (const auto& [key, value] : json.items()) {
      const std::string path = "/" + key;
      if (key == "default") {
        table.defaultFont = text(value, path);
      } else if (key == "fallbacks") {
        table.fallbacks = names(value, path);
      } else if (key == "fonts") {
        expectObject(value, path);
        for (const auto& [name, entry] : value.items()) table.fonts.push_back(font(name, entry, path + "/" + name));
      } else {
        fail(path, "an unknown member (expected \"default\", \"fallbacks\" or \"fonts\")");
      }
    }
    return table;
  }

 private:
  FontSpec font(const std::string& name, const Json& json, const std::string& path) {
    FontSpec spec;
    spec.name = name;
    expectObject(json, path);
    for (const auto& [key, value] : json.items()) {
      const std::string at = path + "/" + key;
      if (key == "file") {
        const std::filesystem::path file = text(value, at);
        if (file.empty()) fail(at, "a font file name, not an empty text");
        spec.file = file.is_absolute() ? file : contentDir_ / file;
      } else if (key == "family") {
        spec.family = text(value, at);
      } else if (key == "fallbacks") {
        spec.fallbacks = names(value, at);
      } else {
        fail(at, "an unknown member (expected \"file\", \"family\" or \"fallbacks\")");
      }
    }
    // Tested after the loop because the members may come in any order.
    if (spec.file.empty()) fail(path, "a \"file\" member");
    return spec;
  }

  std::vector<std::string> names(const Json& json, const std::string& path) {
    if (!json.is_array()) fail(path, "a list of font names");
    std::vector<std::string> out;
    // The index joins the path, so a bad third fallback of the font Title is reported at
    // /fonts/Title/fallbacks/2.
    for (std::size_t i = 0; i < json.size(); ++i) out.push_back(text(json[i], path + "/" + std::to_string(i)));
    return out;
  }

  std::string text(const Json& json, const std::string& path) {
    if (!json.is_string()) fail(path, "a text");
    return json.get<std::string>();
  }

  void expectObject(const Json& json, const std::string& path) {
    if (!json.is_object()) fail(path, "an object");
  }

  // Has to throw: the callers go on to use the value as one that passed the check.
  [[noreturn]] void fail(const std::string& path, const std::string& expected) {
    throw ContentError(fileName_, path, "expected " + expected);
  }

  // References to the caller's objects, so a reader must not outlive them; readFontTable uses it
  // only as a temporary.
  const std::string& fileName_;
  const std::filesystem::path& contentDir_;
};

}  // namespace

FontTable readFontTable(const Json& json, const std::string& fileName, const std::filesystem::path& contentDir) {
  return TableReader(fileName, contentDir).read(json);
}

}  // namespace eng
