#pragma once
// The character swapper, a development aid: one of a list of characters is shown at a time, and
// the swap button (the Button on the swapper's own object, showing btn_tex) moves to the next,
// wrapping round. Hidden unless the game runs with --dev-aids.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class Swapper : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> character;
  int index = 0;
  std::string btn_tex;

  void awake() override;
  void Swap();

 private:
  void show(int i, bool value);
};
