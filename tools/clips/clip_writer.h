#pragma once
// Samples a clip made of poses into the clip format of the animation facility.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/clips/pose.h"

namespace clipgen {

struct ClipSpec {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  // The pose at a time from 0 to the length.
  std::function<Pose(float time)> pose;
  int keys = 13;  // sampled evenly, both ends included
};

nlohmann::json writeClip(const ClipSpec& spec);

}  // namespace clipgen
