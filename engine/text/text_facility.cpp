#include <memory>

#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/text/text.h"

namespace eng {
namespace {

class TextSystem : public System {
 public:
  void endFrame() override { glyphAtlas().endFrame(); }
};

// The content's font table is read before any scene loads, so labels find its fonts by name.
FacilityRegistration registerText{"text", 20, [](App& app) {
                                    fonts().loadContentTable(app.content().root());
                                    app.addSystem(std::make_unique<TextSystem>());
                                  }};

}  // namespace

FontLibrary& fonts() {
  static FontLibrary library;
  return library;
}

GlyphAtlas& glyphAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

TextLayouter& textLayouter() {
  static TextLayouter layouter(fonts(), glyphAtlas());
  return layouter;
}

}  // namespace eng
