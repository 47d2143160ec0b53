#pragma once
// Internal: what every camera of one frame shares: the sun, the fog, the bend and the sky.
#include <cstdint>
#include <glm/glm.hpp>

namespace eng::detail {

struct FrameState {
  std::int64_t frame = 0;
  glm::vec3 toLight{0.0f, 1.0f, 0.0f};
  glm::vec3 lightColor{1.0f};
  glm::vec3 ambientSky{0.5f};
  glm::vec3 ambientGround{0.5f};
  bool fog = false;
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
  glm::vec3 fogColor{1.0f};
  bool bend = false;
  glm::vec4 bendParams{0.0f};  // bend x and y already times CurvedWorld::unit, bias x, bias y
  glm::vec3 skyTop{0.3f, 0.5f, 0.8f};
  glm::vec3 skyHorizon{1.0f};
  glm::vec3 toSun{0.0f, 1.0f, 0.0f};
  glm::vec3 sunGlow{1.0f};
};

// Reads the light, curved world and render settings of the running scene.
FrameState gatherFrameState(std::int64_t frame);

}  // namespace eng::detail
