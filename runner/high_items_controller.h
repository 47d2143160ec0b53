#pragma once
// The coins and power-ups that hang at flight height, and the small effects of coins and items.
// While the hero flies (trampoline, jet pack, hoverbike) it lays a line of coins far ahead, one
// coin at a time, now and then changing lane and now and then adding power-ups beside the line;
// the first step after a flight hides them all. It lives on the pool object that outlasts scene
// loads, with the pools of appear and pick-up effects.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"

class HighItemsController : public eng::Behaviour {
 public:
  using Objects = std::vector<eng::Ref<eng::GameObject>>;

  float heighItems = 27.0f;
  float farMaxItems = 50.0f;
  glm::vec2 rangeChange{15.0f, 30.0f};
  int percentItems = 5;
  Objects listCoins;
  Objects listItems;
  Objects listParCoins;
  Objects listParEatCoins;
  Objects listParEatItems;

  // The one on the pool of other items; null before the loading scene has made it.
  static HighItemsController* Current();

  void ResetAllItems();
  // The appear effect, played on the coin itself.
  void PlayEffectCoin(eng::GameObject* parent);
  void PlayEffectEatCoins(const glm::vec3& pointShow);
  void PlayEffectEatItems(const glm::vec3& pointShow);

  void awake() override;
  void fixedUpdate() override;

  // The state dump's "raised": how many raised coins and items are out, {"coins", "items"}.
  static eng::Json Dump();

 private:
  bool lockAllItem = true;
  int oldIndexCoins = 0;
  int runCoinLane = 0;
  int totalCoinLane = 15;
  int indexLane = 0;
  int oldLane = 0;
  float distance = 5.0f;

  // Shows the object at (lane x, flight height, far end), re-armed and riding on the last chunk.
  void PlaceAhead(eng::GameObject& object, float x);
  void PlaceItemsBesideLine();
  void StartNextLine();
};
