#pragma once
// "Loading" with one, two, three dots and none again, changing every second, while a page waits
// for the network.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class TextLoading : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textLoading;
  std::string originText = "Loading";
  int numDots = 0;

  void CallStart();
  void UpdateText();
};
