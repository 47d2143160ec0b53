#pragma once
// A hoverboard design: its code and its catalogue data.
#include <string>

#include "engine/scene/behaviour.h"

class SkisController : public eng::Behaviour {
 public:
  std::string idSkis = "001";
  float costSkis = 10000.0f;
  // Index of the board's description text.
  int noteSkis = 0;
  // Sale badge sprite; empty for none.
  std::string iconSale;
};
