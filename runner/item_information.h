#pragma once
// An item on the track (a coin, a key, a power-up, a token...): its kind and how it shows. Re-armed
// by its chunk each time the chunk is placed. Picking it up and its per-step reveal belong to the
// hero and the item code that builds on this.
#include <string>

#include "core/type_items.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class ItemInformation : public eng::Behaviour {
 public:
  TypeItems typeItem = TypeItems::coin;
  int percentShow = 100;
  eng::Ref<eng::GameObject> objectOther;
  eng::Ref<eng::GameObject> pointFllow;
  eng::Ref<eng::GameObject> meshShow;
  float speedRotate = 50.0f;
  bool heightItem = false;
  std::string valueText;
  int indexText = -1;
  bool checkShowItems = false;
  bool startNow = false;

  // Back to the authored look: the item and its visible parts shown, its model unturned, armed.
  void CallStart();
  void ResetItem();
};
