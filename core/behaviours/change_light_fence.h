#pragma once
// A track signal that switches its lamp now and then: green, yellow (when it has a yellow
// material), red, each for a random while.
#include <glm/glm.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

class ChangeLightFence : public eng::Behaviour {
 public:
  eng::MaterialPtr lightRed;
  eng::MaterialPtr lightGreen;
  eng::MaterialPtr lightYellow;
  glm::vec2 timeChange{5.0f, 10.0f};
  bool lightRedNow = true;
  bool lightYellowNow = false;
  eng::Ref<eng::MeshRenderer> myMesh;

  void start() override;
  void UpdateNewLight();

 private:
  void scheduleNext();
};
