/*
 * Turns marked characters into glyphs with advances in ems. shape flags spaces and newlines, finds
 * the break classes of the whole text and hands each non-empty paragraph to shapeParagraph. That
 * resolves bidi levels, has chooseFaces pick a face per character, assigns scripts and cuts a run
 * wherever level, face or script changes. shapeRun then appends the run's glyphs and writes
 * cluster advances and starts back to the characters. The scratch vectors count from the
 * paragraph's start, while runs and clusters in the output count from the text's start.
 */
#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"

namespace eng {
namespace {

// The buffers below are handed to the libraries through pointer casts or as plain integer vectors,
// which works only while the element sizes agree.
static_assert(sizeof(char32_t) == sizeof(FriBidiChar) && sizeof(char32_t) == sizeof(hb_codepoint_t) &&
              sizeof(char32_t) == sizeof(utf32_t));
static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t) && sizeof(FriBidiBracketType) == sizeof(std::uint32_t) &&
              sizeof(FriBidiLevel) == sizeof(signed char));

bool isNewline(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

// Characters fonts need not have: shaping makes them invisible.
bool isIgnorable(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0100 && c <= 0xE01EF);
}

bool isMark(hb_unicode_general_category_t category) {
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool isNeutralScript(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

}  // namespace

Shaper::Shaper() : buffer_(hb_buffer_create()) {
  // A local static runs the library's setup once per process, when the first Shaper is made.
  static const bool lineBreakingReady = (init_linebreak(), true);
  (void)lineBreakingReady;
}

Shaper::~Shaper() { hb_buffer_destroy(buffer_); }

bool Shaper::shape(const MarkedText& text, const Font& font, ShapedText& out) {
  const std::size_t n = text.chars.size();
  out.advance.assign(n, 0.0f);
  out.breakAfter.resize(n);
  out.flags.assign(n, 0);
  out.runs.clear();
  out.glyphs.clear();
  out.missingGlyphs = 0;

  // Without a face the per-character arrays are already sized and reset, but the line metrics keep
  // their earlier values. An empty text with a face still gets its metrics and succeeds.
  FontFace* primary = font.primaryFace();
  if (!primary) return false;
  out.ascender = primary->ascender();
  out.descender = primary->descender();
  out.lineGap = primary->lineGap();
  if (n == 0) return true;

  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = text.chars[i];
    if (isNewline(c)) {
      out.flags[i] |= ShapedText::newline | ShapedText::space;
    } else if (hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR) {
      // This category also holds the no-break space U+00A0 and the ideographic space U+3000, so
      // these too may hang at a line's end.
      out.flags[i] |= ShapedText::space;
    }
  }
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.chars.data()), n, nullptr, out.breakAfter.data());

  std::size_t begin = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    // The newline itself goes to no paragraph and keeps a zero advance and no glyph. "a\n\nb"
    // shapes [0, 1) and [3, 4); the extra round at i == n closes the last paragraph.
    if (i == n || out.is(i, ShapedText::newline)) {
      if (i > begin) shapeParagraph(text, font, primary, begin, i, out);
      begin = i + 1;
    }
  }
  return true;
}

void Shaper::shapeParagraph(const MarkedText& text, const Font& font, FontFace* primary, std::size_t begin,
                            std::size_t end, ShapedText& out) {
  const std::size_t n = end - begin;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.chars.data() + begin);
  bidiTypes_.resize(n);
  bracketTypes_.resize(n);
  levels_.resize(n);
  fribidi_get_bidi_types(chars, FriBidiStrIndex(n), bidiTypes_.data());
  fribidi_get_bracket_types(chars, FriBidiStrIndex(n), bidiTypes_.data(), bracketTypes_.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;  // from the paragraph's first strong character
  if (fribidi_get_par_embedding_levels_ex(bidiTypes_.data(), bracketTypes_.data(), FriBidiStrIndex(n), &direction,
                                          levels_.data()) == 0) {
    // A result of 0 means FriBidi failed; level 0 throughout lays the paragraph out left to right.
    std::fill(levels_.begin(), levels_.end(), 0);
  }

  chooseFaces(text, font, primary, begin, end, out);

  // Scripts: common characters (spaces, digits, punctuation) and marks take the script before
  // them, or at the paragraph's start the first one after them.
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  scripts_.resize(n);
  hb_script_t current = HB_SCRIPT_COMMON;
  std::size_t firstReal = n;
  for (std::size_t i = 0; i < n; ++i) {
    const hb_script_t script = hb_unicode_script(unicode, text.chars[begin + i]);
    if (!isNeutralScript(script)) {
      current = script;
      firstReal = std::min(firstReal, i);
    }
    scripts_[i] = current;
  }
  // In "12 ab" firstReal is 3, so the digits and the space become Latin too. If no character has a
  // script of its own, firstReal stays n and all keep the common script.
  for (std::size_t i = 0; i < firstReal && firstReal < n; ++i) scripts_[i] = scripts_[firstReal];

  std::size_t runBegin = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i < n && levels_[i] == levels_[runBegin] && faces_[i] == faces_[runBegin] && scripts_[i] == scripts_[runBegin]) {
      continue;
    }
    // The glyph range is still 0, 0 here; shapeRun fills it in, so the run is stored only after
    // that call.
    ShapedRun run{std::uint32_t(begin + runBegin), std::uint32_t(begin + i), 0, 0, std::uint8_t(levels_[runBegin])};
    shapeRun(text, begin, end, run, faces_[runBegin], scripts_[runBegin], out);
    out.runs.push_back(run);
    runBegin = i;
  }
}

// Fills faces_ with a non-null face per character, given a non-null primary. It must run before
// the paragraph is cut into runs, as a change of face ends a run.
void Shaper::chooseFaces(const MarkedText& text, const Font& font, FontFace* primary, std::size_t begin,
                         std::size_t end, ShapedText& out) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  faces_.resize(end - begin);
  FontFace* previous = nullptr;
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = text.chars[i];
    const bool mark = isMark(hb_unicode_general_category(unicode, c)) || isIgnorable(c);
    // Marks stay with their letter, and spaces and punctuation with the text around them, so a
    // run is not cut where it need not be.
    const bool follows = mark || isNeutralScript(hb_unicode_script(unicode, c));
    FontFace* face = nullptr;
    // An ignorable character is accepted even if the previous face lacks it, since it draws
    // nothing and a switch would split the run.
    if (previous && follows && (previous->hasGlyph(c) || isIgnorable(c))) {
      face = previous;
    } else {
      face = font.faceFor(c);
    }
    if (!face) {
      // A mark that no face has stays with its letter's face; other characters fall back to the
      // primary one.
      face = (mark && previous) ? previous : primary;
      if (!isIgnorable(c)) {
        ++out.missingGlyphs;
        // The warning comes once per character for this Shaper, whichever font is used, while
        // missingGlyphs counts each occurrence.
        if (toldMissing_.insert(c).second) {
          log::warning("text: no font of the chain of \"{}\" has U+{:04X}; it shows as a box", font.name(),
                       std::uint32_t(c));
        }
      }
    }
    faces_[i - begin] = face;
    previous = face;
  }
}

void Shaper::shapeRun(const MarkedText& text, std::size_t paragraphBegin, std::size_t paragraphEnd, ShapedRun& run,
                      FontFace* face, std::uint32_t script, ShapedText& out) {
  hb_buffer_clear_contents(buffer_);
  hb_buffer_set_script(buffer_, hb_script_t(script));
  // The whole paragraph goes in as context, so letters join across a change of face or level.
  hb_buffer_add_codepoints(buffer_, reinterpret_cast<const hb_codepoint_t*>(text.chars.data() + paragraphBegin),
                           int(paragraphEnd - paragraphBegin), unsigned(run.begin - paragraphBegin),
                           int(run.end - run.begin));
  hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  unsigned flags = HB_BUFFER_FLAG_DEFAULT;
  // Only runs touching the paragraph's edges get these flags; for a run in the middle, the text
  // around it is context.
  if (run.begin == paragraphBegin) flags |= HB_BUFFER_FLAG_BOT;
  if (run.end == paragraphEnd) flags |= HB_BUFFER_FLAG_EOT;
  hb_buffer_set_flags(buffer_, hb_buffer_flags_t(flags));
  hb_shape(face->shaper(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  const float em = 1.0f / face->unitsPerEm();
  run.firstGlyph = std::uint32_t(out.glyphs.size());
  for (unsigned i = 0; i < count; ++i) {
    // HarfBuzz numbers clusters from the start of the array it was given, here the paragraph:
    // cluster 3 in a paragraph starting at 10 is character 13.
    const std::uint32_t cluster = std::uint32_t(paragraphBegin) + infos[i].cluster;
    const float advance = float(positions[i].x_advance) * em;
    out.glyphs.push_back({face, infos[i].codepoint, cluster, advance,
                          {float(positions[i].x_offset) * em, float(positions[i].y_offset) * em}});
    // Glyphs sharing a cluster add up on its first character. If "fi" becomes one glyph of 0.55
    // em, 'f' gets 0.55 and the cluster start flag while 'i' keeps 0 and no flag, so a word cut
    // between characters cannot split the glyph.
    out.advance[cluster] += advance;
    out.flags[cluster] |= ShapedText::clusterStart;
  }
  run.glyphEnd = std::uint32_t(out.glyphs.size());
}

}  // namespace eng
