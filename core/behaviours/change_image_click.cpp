/*
 * Reports a clicked selection row and switches the row between two looks. ButtonClick() sends
 * codeObject to the method named by its argument, then marks its own row; unmarking a row takes a
 * CloseImageFront() call on that row. Both looks go through mark(), which is given the sprite,
 * colour, layer and turning state.
 */
#include "core/behaviours/change_image_click.h"

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/behaviours/rotate_z_models.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

ENG_REGISTER(ChangeImageClick) {
  c.field("codeObject", &ChangeImageClick::codeObject)
      .field("spriteFrontButton", &ChangeImageClick::spriteFrontButton)
      .field("colorFontButton", &ChangeImageClick::colorFontButton)
      .field("spriteOriginButton", &ChangeImageClick::spriteOriginButton)
      .field("colorOriginButton", &ChangeImageClick::colorOriginButton)
      .method("ButtonClick", &ChangeImageClick::ButtonClick)
      .method("OpenImageFront", &ChangeImageClick::OpenImageFront)
      .method("CloseImageFront", &ChangeImageClick::CloseImageFront);
}

void ChangeImageClick::ButtonClick(std::string nameFunction) {
  // A page listens on its own camera, the "MainCamera" under the page's root; rows outside a
  // page of their own tell the main page's.
  eng::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  eng::GameObject* camera = root->findChild("MainCamera");
  // The main page is tried when the root has no such camera or when sendMessage() returns false.
  // With no current page either, the row is still marked.
  if (!camera || !camera->sendMessage(nameFunction, eng::Value(codeObject)))
    if (PageMainGame* page = PageMainGame::Current()) page->gameObject().sendMessage(nameFunction, eng::Value(codeObject));
  // Marking comes after the message, so if the receiver unmarks the rows, this one still ends up
  // marked.
  OpenImageFront();
}

void ChangeImageClick::OpenImageFront() { mark(spriteFrontButton, colorFontButton, "Default", true); }

// Unmarked rows sit on the night layer, which the selection camera draws dimmer.
void ChangeImageClick::CloseImageFront() { mark(spriteOriginButton, colorOriginButton, "Night", false); }

void ChangeImageClick::mark(const std::string& sprite, glm::vec4 color, const char* layer, bool turn) {
  eng::GameObject& self = gameObject();
  if (auto* picture = self.getComponent<eng::Picture>()) {
    picture->setSprite(sprite);
    picture->setColor(color);
  }
  // Child order matters: child 0 changes layer and child 1 is the one that may turn. A row with
  // fewer children skips those steps.
  if (self.childCount() > 0) Modules::SetLayer(self.child(0), layer, true);
  if (self.childCount() > 1)
    if (auto* rotate = self.child(1)->getComponent<RotateZModels>())
      turn ? rotate->StartRotate() : rotate->StopRotate();
}
