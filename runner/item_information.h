#pragma once
// An item on the track (a coin, a key, a power-up, a token...): its kind and how it shows. Re-armed
// by its chunk each time the chunk is placed, or by the raised line that lays it; coins and raised
// items then wait hidden until the hero comes close. Picking it up belongs to the hero.
#include <string>

#include "core/hub/type_items.h"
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

  // Decides whether the item shows on this pass of its chunk, and arms it.
  void CallStart();
  void ResetItem();
  // Reveals a waiting coin or raised item once it is close ahead and the flight state suits it.
  void UpdateShowItems();

  void fixedUpdate() override;

 private:
  void Hide();
  // A token or letter clones in the model of what it stands for now; false when there is none.
  bool ArmDailyModel();
  // Coins and raised items wait hidden (their visible parts off) until they are close.
  bool WaitsToBeRevealed() const { return typeItem == TypeItems::coin || heightItem; }
};
