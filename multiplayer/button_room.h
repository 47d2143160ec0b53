#pragma once
// One room of the lobby's list: a tap asks the lobby dialog to join it.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class ButtonRoom final : public eng::Behaviour {
 public:
  std::string nameRoom = "Room1";
  eng::Ref<eng::GameObject> networkManagerBox;

  void ClickButton();
};
