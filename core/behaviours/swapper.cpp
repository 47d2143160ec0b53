/*
 * Steps through the character list, hiding the current entry before showing the next. Without the
 * development aids, awake turns the whole object off and leaves the characters untouched.
 */
#include "core/behaviours/swapper.h"

#include "core/behaviours/dev_aids.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

ENG_REGISTER(Swapper) {
  c.field("character", &Swapper::character)
      .field("index", &Swapper::index)
      .field("btn_tex", &Swapper::btn_tex)
      .method("Swap", &Swapper::Swap);
}

void Swapper::awake() {
  if (!DevAidsShown()) {
    gameObject().setActive(false);
    return;
  }
  if (auto* picture = gameObject().getComponent<eng::Picture>(); picture && !btn_tex.empty())
    picture->setSprite(btn_tex);
  // All are hidden first, so whatever the scene left active, only entry 0 ends up shown.
  for (int i = 0; i < int(character.size()); ++i) show(i, false);
  index = 0;
  show(0, true);
}

void Swapper::Swap() {
  if (character.empty()) return;
  show(index, false);
  // With three characters, index 2 goes to 3 % 3 = 0. The empty list was turned away above, as the
  // remainder by zero is undefined.
  index = (index + 1) % int(character.size());
  show(index, true);
}

void Swapper::show(int i, bool value) {
  if (i >= 0 && i < int(character.size()) && character[std::size_t(i)]) character[std::size_t(i)]->setActive(value);
}
