/*
 * Turns a clip's pose function into JSON. The function is sampled once per key, and each track
 * then picks one vector out of the same list of poses, so the tracks share their key times.
 */
#include "tools/clips/clip_writer.h"

#include <cmath>
#include <vector>

namespace clipgen {
namespace {

// Three decimals keep the files small and their diffs readable.
double rounded(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

// Expects times and values of equal length. A key is written as [time, [x, y, z]]; the braces
// become JSON arrays because their first element is a number, not a string.
nlohmann::json track(const std::string& path, const char* property, const std::vector<float>& times,
                     const std::vector<glm::vec3>& values) {
  nlohmann::json keys = nlohmann::json::array();
  for (std::size_t i = 0; i < times.size(); ++i)
    keys.push_back({rounded(times[i]), {rounded(values[i].x), rounded(values[i].y), rounded(values[i].z)}});
  return {{"path", path}, {"property", property}, {"keys", keys}};
}

}  // namespace

nlohmann::json writeClip(const ClipSpec& spec) {
  std::vector<float> times;
  std::vector<Pose> poses;
  for (int i = 0; i < spec.keys; ++i) {
    // Needs at least two keys, as the step divides by keys - 1. With 13 keys over 0.6 the step is
    // 0.05.
    const float t = spec.length * float(i) / float(spec.keys - 1);
    times.push_back(t);
    poses.push_back(spec.pose(t));
  }
  const auto column = [&](auto pick) {
    std::vector<glm::vec3> values;
    for (const Pose& p : poses) values.push_back(pick(p));
    return values;
  };
  // Every clip keys the whole rig, since a clip replaces the one before it without blending.
  nlohmann::json tracks = nlohmann::json::array();
  tracks.push_back(track("Model", "position", times, column([](const Pose& p) { return p.modelPosition; })));
  tracks.push_back(track("Model", "rotation", times, column([](const Pose& p) { return p.modelRotation; })));
  tracks.push_back(track("Model/Hips", "position", times, column([](const Pose& p) { return p.hipsPosition; })));
  for (int b = 0; b < boneCount; ++b)
    tracks.push_back(track(bonePaths[b], "rotation", times, column([b](const Pose& p) { return p.turn[b]; })));
  return {{"length", rounded(spec.length)}, {"loop", spec.loop}, {"tracks", tracks}};
}

}  // namespace clipgen
