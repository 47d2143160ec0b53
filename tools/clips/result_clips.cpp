// Result poses loop in place at speed 1, so their lengths are on-screen seconds; each is a cycle
// of one sine, so the loop closes without a jump.
#include "tools/clips/result_clips.h"

#include <string>

namespace clipgen {
namespace {

using Shaper = Pose (*)(float s, float c);

ClipSpec loop(std::string name, float length, Shaper shape) {
  return {std::move(name), length, true, [=](float t) {
            const float a = 2 * pi * t / length;
            return shape(std::sin(a), std::cos(a));
          }, 25};
}

// Dazed: knees soft, the body circling slowly, the head lolling the other way, a hand at the brow.
Pose stunned(float s, float c) {
  Pose p = stand();
  p.hipsPosition = {0.04f * s, hipHeight - 0.06f, 0.03f * c};
  p.turn[Torso] = {6 + 5 * c, 0, 7 * s};
  p.turn[Head] = {10 - 8 * c, 0, -16 * s};
  p.turn[ArmL] = {-15 + 5 * c, 0, -14};
  p.turn[ForearmL] = {-25, 0, 0};
  p.turn[ArmR] = {-120, 0, 30};
  p.turn[ForearmR] = {-95 + 10 * s, 0, 0};
  p.turn[LegL] = {-10, 0, -4};
  p.turn[LegR] = {-6, 0, 4};
  p.turn[ShinL] = {16, 0, 0};
  p.turn[ShinR] = {12, 0, 0};
  return p;
}

// A cheer: both fists pumping over the head with a little hop on each beat.
Pose cheer(float s, float) {
  const float beat = std::abs(s);
  Pose p = armsUp(stand(), 20 * s);
  p.turn[ArmL].x += 25 * beat;
  p.turn[ArmR].x += 25 * beat;
  p.turn[ForearmL] = {-30 - 40 * beat, 0, 0};
  p.turn[ForearmR] = {-30 - 40 * beat, 0, 0};
  p.modelPosition.y = 0.18f * beat;
  p.turn[LegL] = {-18 * beat, 0, -5};
  p.turn[LegR] = {-18 * beat, 0, 5};
  p.turn[ShinL] = {30 * beat, 0, 0};
  p.turn[ShinR] = {30 * beat, 0, 0};
  p.turn[Head] = {-15, 0, 0};
  return p;
}

// A slump: shoulders forward, head hanging and shaking slowly, hands together in front, a sigh
// rising and falling.
Pose slump(float s, float c) {
  Pose p = stand();
  p.hipsPosition.y = hipHeight - 0.07f + 0.015f * s;
  p.turn[Torso] = {18 - 3 * s, 0, 0};
  p.turn[Head] = {30 - 5 * s, 12 * c, 0};
  p.turn[ArmL] = {-22, 0, 10};
  p.turn[ArmR] = {-22, 0, -10};
  p.turn[ForearmL] = {-40, 35, 0};
  p.turn[ForearmR] = {-40, -35, 0};
  p.turn[LegL] = {-14, 0, -3};
  p.turn[LegR] = {-14, 0, 3};
  p.turn[ShinL] = {18, 0, 0};
  p.turn[ShinR] = {18, 0, 0};
  return p;
}

}  // namespace

std::vector<ClipSpec> resultPoseClips() {
  return {loop("PoseStun", 2.4f, stunned), loop("PoseWin", 0.9f, cheer), loop("PoseLose", 3.0f, slump)};
}

}  // namespace clipgen
