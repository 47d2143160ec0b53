/*
 * Maps names to Font handles and characters to faces. A character lookup walks a font's chain, and
 * each font on the way opens its face on first need through the library, which shares faces among
 * fonts with the same file and family. Adding a table changes fonts in place and raises version_,
 * so a chain is rebuilt on its next use. This lazy state changes inside const methods without a
 * lock, so calls must not overlap across threads.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content_error.h"
#include "engine/text/font_face.h"

namespace eng {

FontFace* Font::ownFace() const {
  // Set before the attempt, so a font that fails is neither retried nor logged again until
  // addTable replaces its entry.
  if (!tried_) {
    tried_ = true;
    std::string error;
    face_ = library_.openFace(spec_, error);
    if (!face_) {
      log::warning("text: font \"{}\" ({}): {}; its characters come from the next font of its chain", spec_.name,
                   spec_.file.string(), error);
    }
  }
  return face_;
}

// Names without a font are skipped and repeats keep their first place. With the built-in table,
// NotoSansArabic-Regular gives itself, then NotoSans-Regular, NotoSansCJKsc-Regular and the two
// regular symbol fonts, five in all. Fallbacks of fallbacks are not followed.
const std::vector<const Font*>& Font::chain() const {
  if (chainVersion_ != library_.version_) {
    chainVersion_ = library_.version_;
    chain_.clear();
    const auto add = [&](const std::string& name) {
      const Font* font = library_.find(name);
      if (font && std::find(chain_.begin(), chain_.end(), font) == chain_.end()) chain_.push_back(font);
    };
    add(spec_.name);
    for (const auto& name : spec_.fallbacks) add(name);
    for (const auto& name : library_.fallbacks_) add(name);
  }
  return chain_;
}

FontFace* Font::primaryFace() const {
  for (const Font* font : chain()) {
    if (FontFace* face = font->ownFace()) return face;
  }
  return nullptr;
}

FontFace* Font::faceFor(char32_t c) const {
  for (const Font* font : chain()) {
    FontFace* face = font->ownFace();
    if (face && face->hasGlyph(c)) return face;
  }
  return nullptr;
}

FontLibrary::FontLibrary() {
  FT_Library freetype = nullptr;
  if (FT_Init_FreeType(&freetype) == 0) freetype_ = freetype;
  addTable(builtinFontTable());
}

FontLibrary::~FontLibrary() {
  // Faces must go first, as each one closes a FreeType face that belongs to this library.
  faces_.clear();
  if (freetype_) FT_Done_FreeType(freetype_);
}

void FontLibrary::addTable(const FontTable& table) {
  for (const FontSpec& spec : table.fonts) {
    auto it = fonts_.find(spec.name);
    if (it == fonts_.end()) {
      fonts_.emplace(spec.name, std::unique_ptr<Font>(new Font(*this, spec)));
    } else {
      // Changed in place, so handles and the pointers in chains still hold. The old face stays in
      // faces_, so pointers to it remain good too.
      Font& font = *it->second;
      font.spec_ = spec;
      font.tried_ = false;
      font.face_ = nullptr;
    }
  }
  if (!table.fallbacks.empty()) fallbacks_ = table.fallbacks;
  if (!table.defaultFont.empty()) defaultName_ = table.defaultFont;
  ++version_;
}

bool FontLibrary::loadContentTable(const std::filesystem::path& contentDir) {
  const std::filesystem::path file = contentDir / "fonts" / "fonts.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  const std::string fileName = file.string();
  try {
    std::ifstream in(file);
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) throw ContentError(fileName, "", "not valid JSON");
    const FontTable table = readFontTable(json, fileName, contentDir);
    // Every name the table uses must be a font, its own or one known already.
    std::set<std::string, std::less<>> known;
    // Gathered before any check, so fonts of the table can name each other in any order.
    for (const auto& [name, font] : fonts_) known.insert(name);
    for (const auto& spec : table.fonts) known.insert(spec.name);
    const auto check = [&](const std::string& name, const std::string& path) {
      if (!known.count(name)) throw ContentError(fileName, path, "a font name of the table, not \"" + name + "\"");
    };
    if (!table.defaultFont.empty()) check(table.defaultFont, "/default");
    for (std::size_t i = 0; i < table.fallbacks.size(); ++i) check(table.fallbacks[i], "/fallbacks/" + std::to_string(i));
    for (const auto& spec : table.fonts) {
      for (std::size_t i = 0; i < spec.fallbacks.size(); ++i) {
        check(spec.fallbacks[i], "/fonts/" + spec.name + "/fallbacks/" + std::to_string(i));
      }
    }
    // Reached only when every name passed, so a bad table changes nothing.
    addTable(table);
    return true;
  } catch (const ContentError& e) {
    log::error("text: {}; the font table stays as it was", e.what());
    return false;
  }
}

const Font* FontLibrary::find(std::string_view name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : it->second.get();
}

const Font& FontLibrary::defaultFont() const {
  if (const Font* font = find(defaultName_)) return *font;
  // The first font in name order. There has to be one, which the constructor ensures by adding the
  // built-in table.
  return *fonts_.begin()->second;
}

const Font& FontLibrary::font(std::string_view name) {
  // Asked first, so a name once recorded as unknown finds its own font after a later table adds
  // it.
  if (const Font* font = find(name)) return *font;
  auto it = unknownNames_.find(name);
  if (it == unknownNames_.end()) {
    const Font& fallback = defaultFont();
    log::warning("text: no font named \"{}\" in the font table; using \"{}\"", name, fallback.name());
    it = unknownNames_.emplace(std::string(name), &fallback).first;
  }
  return *it->second;
}

FontFace* FontLibrary::openFace(const FontSpec& spec, std::string& error) {
  auto key = std::make_pair(spec.file.string(), spec.family);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();
  if (!freetype_) {
    error = "FreeType could not start";
    return nullptr;
  }
  // Faces stay until the library is destroyed, so the count plus one numbers them 1, 2, 3 in order
  // of opening. A failed open stores nothing and uses up no number.
  auto face = FontFace::open(freetype_, spec.file, spec.family, std::uint16_t(faces_.size() + 1), error);
  if (!face) return nullptr;
  return faces_.emplace(std::move(key), std::move(face)).first->second.get();
}

}  // namespace eng
