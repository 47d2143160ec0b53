#include "runner/item_information.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(ItemInformation) {
  using I = ItemInformation;
  c.field("typeItem", &I::typeItem)
      .field("percentShow", &I::percentShow)
      .field("objectOther", &I::objectOther)
      .field("pointFllow", &I::pointFllow)
      .field("meshShow", &I::meshShow)
      .field("speedRotate", &I::speedRotate)
      .field("heightItem", &I::heightItem)
      .field("valueText", &I::valueText)
      .field("indexText", &I::indexText)
      .field("checkShowItems", &I::checkShowItems)
      .field("startNow", &I::startNow)
      .method("CallStart", &I::CallStart)
      .method("ResetItem", &I::ResetItem);
}

void ItemInformation::CallStart() {
  ResetItem();
  eng::GameObject& item = gameObject();
  item.setActive(true);
  // Coin groups keep their coins as children; a pass may have hidden some of them.
  for (int i = 0; i < item.childCount(); ++i) item.child(i)->setActive(true);
  checkShowItems = false;
  startNow = true;
}

void ItemInformation::ResetItem() {
  startNow = false;
  if (meshShow) meshShow->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}
