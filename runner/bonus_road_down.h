#pragma once
// A tile of the bonus road that gives way under the hero: when the hero lands on it, it dips,
// springs back, waits a moment and then drops away, taking the hero's footing with it.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace eng {
class GameObject;
}

class BonusRoadDown : public eng::Behaviour {
 public:
  // The tile that moves.
  eng::Ref<eng::GameObject> parentTran;
  // Range of the wait, in seconds, between the spring back and the drop.
  glm::vec2 timeFall{0.1f, 0.5f};
  float timeDownStart = 0.2f;
  float timeDownEnd = 0.4f;
  float timeDownTrap = 2.0f;
  // Units per second.
  float speedDownStart = 16.0f;
  float speedDownEnd = 8.0f;
  float speedDownTrap = 70.0f;
  bool statusRun = false;
  float runStart = 0.0f;
  float runEnd = 0.0f;
  float runTrap = 0.0f;
  bool startRunStart = false;
  bool startRunEnd = false;
  bool startRunTrap = false;
  int percentPlay = 100;

  // True while the tile drops: nothing stands on it then.
  bool GetStatusTrap() const { return startRunTrap; }
  void StartTrap();

  void onEnable() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void update() override;

 private:
  // Moves the tile by speed over what is left of the phase's time, at most one frame of it;
  // false once the phase has run its time.
  bool RunPhase(float& elapsed, float duration, float speed);
};
