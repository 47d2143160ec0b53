#pragma once
// A pose of the hero's rig: a turn for each bone, and the placement of the model and its hips.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>

namespace clipgen {

enum Bone { Hips, Torso, Head, ArmL, ForearmL, ArmR, ForearmR, LegL, ShinL, LegR, ShinR, boneCount };

// Paths from the hero's root, where its clip player sits.
inline constexpr std::array<const char*, boneCount> bonePaths{
    "Model/Hips",
    "Model/Hips/Torso",
    "Model/Hips/Torso/Head",
    "Model/Hips/Torso/ArmL",
    "Model/Hips/Torso/ArmL/ForearmL",
    "Model/Hips/Torso/ArmR",
    "Model/Hips/Torso/ArmR/ForearmR",
    "Model/Hips/LegL",
    "Model/Hips/LegL/ShinL",
    "Model/Hips/LegR",
    "Model/Hips/LegR/ShinR",
};

// Where the rig puts the hips when it stands.
inline constexpr float hipHeight = 0.95f;

// Euler degrees (z, x, then y). Limbs hang down: a negative x swings them forwards, a positive x
// leans the torso and head forwards.
struct Pose {
  std::array<glm::vec3, boneCount> turn{};
  glm::vec3 modelPosition{0.0f};
  glm::vec3 modelRotation{0.0f};
  glm::vec3 hipsPosition{0.0f, hipHeight, 0.0f};
};

inline constexpr float pi = 3.14159265f;

inline float smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
// 0 at both ends, 1 in the middle.
inline float bump(float u) { return std::sin(pi * std::clamp(u, 0.0f, 1.0f)); }

// Standing at rest, arms hanging a little out.
inline Pose stand() {
  Pose p;
  p.turn[ArmL] = {-10, 0, -6};
  p.turn[ArmR] = {-10, 0, 6};
  p.turn[ForearmL] = {-15, 0, 0};
  p.turn[ForearmR] = {-15, 0, 0};
  return p;
}

inline Pose armsUp(Pose p, float wave) {
  p.turn[ArmL] = {-160 + wave, 0, -25};
  p.turn[ArmR] = {-160 - wave, 0, 25};
  p.turn[ForearmL] = {-10, 0, 0};
  p.turn[ForearmR] = {-10, 0, 0};
  return p;
}

inline Pose mix(const Pose& a, const Pose& b, float t) {
  Pose p;
  for (int i = 0; i < boneCount; ++i) p.turn[i] = glm::mix(a.turn[i], b.turn[i], t);
  p.modelPosition = glm::mix(a.modelPosition, b.modelPosition, t);
  p.modelRotation = glm::mix(a.modelRotation, b.modelRotation, t);
  p.hipsPosition = glm::mix(a.hipsPosition, b.hipsPosition, t);
  return p;
}

}  // namespace clipgen
