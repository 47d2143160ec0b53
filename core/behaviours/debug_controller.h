#pragma once
// The frame-rate overlay, a development aid: once a second the smoothed frame rate is added to its
// text, and every three seconds the text is cut back to its last 30 lines. Hidden unless the game
// runs with --dev-aids.
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class DebugController : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textDebug;
  bool checkFPS = false;

  static constexpr int keptLines = 30;

  void awake() override;
  void start() override;
  void ShowFPS();
  void ClearText();
};
