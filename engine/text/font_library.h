#pragma once
// Named fonts, each loaded once, and the chain of faces a character falls back through when a
// font lacks it. Fonts are handles: resolve a name once (when a label loads), keep the Font.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_table.h"

struct FT_LibraryRec_;

namespace eng {

class FontFace;
class FontLibrary;

class Font {
 public:
  const std::string& name() const { return spec_.name; }
  // The face that gives the font its line metrics and draws what it can: its own face, or when
  // that cannot load, the first face of its fallbacks that can. Null only when no face loads.
  FontFace* primaryFace() const;
  // The first face of the chain (own face, own fallbacks, the table's fallbacks) that has `c`.
  FontFace* faceFor(char32_t c) const;

 private:
  friend class FontLibrary;
  Font(FontLibrary& library, FontSpec spec) : library_(library), spec_(std::move(spec)) {}
  FontFace* ownFace() const;
  const std::vector<const Font*>& chain() const;

  FontLibrary& library_;
  FontSpec spec_;
  // Loaded on first use, so a font no text asks for never opens its file.
  mutable bool tried_ = false;
  mutable FontFace* face_ = nullptr;
  mutable std::vector<const Font*> chain_;
  mutable std::uint64_t chainVersion_ = 0;
};

class FontLibrary {
 public:
  // Starts with the built-in table.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Adds a table's fonts, replacing fonts of the same names (handles to them stay valid).
  void addTable(const FontTable& table);
  // Adds contentDir/fonts/fonts.json when the folder has one. A table that cannot be used is
  // logged with its file, the place in it and the problem, and the fonts known before stay.
  // False only for such a table.
  bool loadContentTable(const std::filesystem::path& contentDir);

  // The font of that name. An unknown name is logged once and gets the default font.
  const Font& font(std::string_view name);
  const Font& defaultFont() const;
  bool has(std::string_view name) const { return fonts_.find(name) != fonts_.end(); }

 private:
  friend class Font;
  FontFace* openFace(const FontSpec& spec, std::string& error);
  const Font* find(std::string_view name) const;

  FT_LibraryRec_* freetype_ = nullptr;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
  std::map<std::string, const Font*, std::less<>> unknownNames_;
  std::vector<std::string> fallbacks_;
  std::string defaultName_;
  // Faces by file and family, so names sharing a face share its glyphs in the atlas too.
  std::map<std::pair<std::string, std::string>, std::unique_ptr<FontFace>> faces_;
  std::uint64_t version_ = 1;  // changes with the table, so chains are built again
};

}  // namespace eng
