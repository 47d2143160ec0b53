#pragma once
// Which back key a dialog may take: not the press of the frame that opened it (that one belongs
// to whoever opened the dialog), and not while a dialog drawn over it is open, which takes it.
#include <cstdint>

#include "engine/scene/game_object.h"

class DialogBackKey {
 public:
  // From the dialog's onEnable.
  void Shown();
  bool WentDown(const eng::GameObject& dialog) const;

 private:
  std::int64_t shownFrame_ = -1;
};
