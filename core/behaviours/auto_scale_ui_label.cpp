/*
 * Sizes a backing from its label's character count every frame. start() measures once how much
 * wider the backing is than the label's own rect; update() then derives the backing's width from
 * the text and gives the label that width less the measured margin.
 */
#include "core/behaviours/auto_scale_ui_label.h"

#include <cstddef>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(AutoScaleUILabel) {
  c.field("widthStart", &AutoScaleUILabel::widthStart)
      .field("widthPerUnit", &AutoScaleUILabel::widthPerUnit)
      .field("background", &AutoScaleUILabel::background)
      .field("myText", &AutoScaleUILabel::myText)
      .field("deltaWidth", &AutoScaleUILabel::deltaWidth);
}

namespace {

// Characters, not bytes: a Cyrillic or Vietnamese name is as wide as a Latin one of its length.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
  // points: a two-byte letter counts once.
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  return count;
}

}  // namespace

void AutoScaleUILabel::start() {
  myText = gameObject().getComponent<eng::Label>();
  auto* textRect = gameObject().getComponent<eng::WidgetRect>();
  if (!myText || !textRect || !background) {
    eng::log::error("AutoScaleUILabel on '{}': needs a Label and a WidgetRect on its object and a background",
                    eng::objectPath(&gameObject()));
    // update() returns early on a null myText, so this switches the resizing off.
    myText = nullptr;
    return;
  }
  deltaWidth = background->width() - textRect->width();
}

void AutoScaleUILabel::update() {
  if (!myText || !background) return;
  // With the defaults 100 and 7, ten characters give 100 + 10 * 7 = 170.
  const float width = widthStart + float(characterCount(myText->text())) * widthPerUnit;
  background->setWidth(width);
  if (auto* textRect = gameObject().getComponent<eng::WidgetRect>()) {
    textRect->setWidth(width - deltaWidth);
    textRect->setHeight(background->height());
  }
}
