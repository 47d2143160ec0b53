#pragma once
// A coin on its way to a magnet: added by the attractor that took it, it lifts the coin off its
// chunk, flies it to the target a fixed step per physics step and counts it on arrival. While it
// is on a coin, the hero's touch leaves that coin alone, so a coin is counted once.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class MoveToMagnet : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> myMagnet;
  float speedMove = 0.1f;
  float radiusEnd = 0.1f;

  // Ends the flight: the coin back under its chunk, reset and hidden until the chunk re-arms it.
  void DestroyMe();

  void start() override;
  void fixedUpdate() override;

 private:
  eng::Ref<eng::GameObject> oldParent;
  // The coin turns to face its target on the way; its chunk lays it again as it was authored.
  glm::quat oldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool ended = false;
};
