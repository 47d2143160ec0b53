#pragma once
// Internal: the sky backdrop, a gradient from the horizon colour up to the top colour with a warm
// glow towards the sun, drawn behind everything a camera's meshes left uncovered.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/frame_state.h"
#include "engine/render/gl_program.h"

namespace eng::detail {

struct SkyView {
  glm::mat3 cameraRotation;
  glm::vec2 tan;  // tangents of the half angles of the view
  bool orthographic;
};

class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();

  bool init(std::string& error);
  // After the opaque meshes, with their depth in the target. False when no sky is in view.
  bool draw(const SkyView& view, const FrameState& frame);

 private:
  GlProgram program_;
  int rotation_ = -1, rayScale_ = -1, bottom_ = -1, top_ = -1, horizon_ = -1, toSun_ = -1, sunColor_ = -1;
  unsigned vao_ = 0, vertices_ = 0, indices_ = 0;
  int indexCount_ = 0;
};

}  // namespace eng::detail
