#pragma once
// The hero's blob shadow: a ray straight down from a point on the hero finds the ground or a
// roof, and one shadow clone sits just above what it hit. The clone lives under the page that
// shows the hero, not under the hero, so it stays flat on the ground while the hero jumps.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class ShadowFixed : public eng::Behaviour {
 public:
  eng::Template fakeShadow;
  eng::Ref<eng::GameObject> pointRaycast;
  // The layers the shadow may fall on, by name: ground and obstacle tops.
  eng::CullingMask colliderAllow;
  eng::Ref<eng::GameObject> shadowShow;
  eng::RaycastHit hit;  // the last ray's, valid for the frame it was cast in

  static constexpr float rayLength = 50.0f;
  static constexpr float lift = 0.1f;

  void start() override;
  void update() override;
  void onDestroy() override;
  void RemoveShadow();
  void SetActiveShadow(bool value);
  // What the shadow lies on, kept as a handle so it reads as null once that object is gone.
  eng::GameObject* lyingOn() const { return lyingOn_.get(); }

 private:
  bool usable_ = false;
  eng::Ref<eng::GameObject> lyingOn_;
};
