// Menu clips are played at speed 1, so their lengths are on-screen seconds. Idles loop in place;
// actions loop too, facing the camera as hero 001's spraying does.
#include "tools/clips/menu_clips.h"

#include <string>

namespace clipgen {
namespace {

using Shaper = Pose (*)(float s, float c);

// Feeds the shaper the sine and cosine of one full turn per length, so t = 0 and t = length give
// the same pose and the loop has no seam. At a quarter of the length s is 1 and c is 0. A shaper
// must depend on s and c alone to keep this.
ClipSpec loop(std::string name, float length, Shaper shape, bool facingCamera) {
  return {std::move(name), length, true, [=](float t) {
            const float a = 2 * pi * t / length;
            Pose p = shape(std::sin(a), std::cos(a));
            if (facingCamera) p.modelRotation.y += 180;
            return p;
          }, 17};
}

// --- idles: how each stands waiting
Pose idleWeightShift(float s, float) {
  Pose p = stand();
  p.hipsPosition.x = 0.03f * s;
  p.turn[Torso] = {2, 0, -3 * s};
  p.turn[Head] = {0, 8 * s, 0};
  return p;
}
Pose idleHandsOnHips(float s, float) {
  Pose p = stand();
  p.turn[ArmL] = {-10, 0, -45};
  p.turn[ArmR] = {-10, 0, 45};
  p.turn[ForearmL] = {-100, -30, 0};
  p.turn[ForearmR] = {-100, 30, 0};
  // The lean runs from 0 to 4 degrees, so the torso never tips backwards.
  p.turn[Torso].x = 2 + 2 * s;
  return p;
}
Pose idleReady(float s, float) {  // a fighter's guard
  Pose p = stand();
  p.turn[ArmL] = {-60, 0, -15};
  p.turn[ArmR] = {-40, 0, 15};
  p.turn[ForearmL] = {-90, 0, 0};
  p.turn[ForearmR] = {-110, 0, 0};
  p.turn[LegL] = {-12, 0, -6};
  p.turn[LegR] = {10, 0, 6};
  // The hips ride between 0.90 and 0.92, always below standing height, to go with the spread legs.
  p.hipsPosition.y = hipHeight - 0.04f - 0.01f * s;
  return p;
}
Pose idleStill(float s, float) {  // a guardian's calm watch
  Pose p = stand();
  p.turn[ArmL] = {-5, 0, -4};
  p.turn[ArmR] = {-5, 0, 4};
  p.turn[Head] = {0, 25 * s, 0};
  return p;
}
Pose idleNod(float s, float c) {  // nodding to a beat
  Pose p = stand();
  // The absolute sine peaks twice per loop, giving two nods, each from -8 to 2 degrees.
  p.turn[Head] = {-8 + 10 * std::abs(s), 0, 0};
  // The leg moves only while c is positive, the first and last quarter of the loop, and rests in
  // between.
  p.turn[LegR] = {-6 * std::max(c, 0.0f), 0, 4};
  return p;
}
Pose idleBounce(float s, float) {  // on the spot, ready to dance
  Pose p = stand();
  p.hipsPosition.y = hipHeight - 0.03f * std::abs(s);
  p.turn[ArmL] = {-20, 0, -20 - 10 * s};
  // Both arms subtract the same term, so one spreads as the other closes: at s = 1 they stand at
  // -30 and 10.
  p.turn[ArmR] = {-20, 0, 20 - 10 * s};
  p.turn[Torso] = {4, 0, 4 * s};
  return p;
}

// --- actions: the hobby
Pose skateOllie(float s, float c) {  // hops as if popping a board
  Pose p = stand();
  // Clamping keeps the second half of the loop on the ground; the hop peaks at a quarter of the
  // length.
  const float hop = std::max(s, 0.0f);
  p.modelPosition.y = 0.25f * hop;
  p.turn[LegL] = {-40 * hop, 0, -5};
  p.turn[LegR] = {-20 * hop, 0, 5};
  p.turn[ShinL] = {70 * hop, 0, 0};
  p.turn[ShinR] = {50 * hop, 0, 0};
  p.turn[ArmL] = {-30, 0, -50 - 20 * c};
  p.turn[ArmR] = {-30, 0, 50 + 20 * c};
  return p;
}
Pose archeryDraw(float s, float) {  // drawing a bow and letting go
  Pose p = stand();
  // Maps the sine to 0..1: the loop starts half drawn, is full at a quarter and released at three
  // quarters.
  const float draw = 0.5f + 0.5f * s;
  p.turn[Torso] = {0, -70, 0};
  // The head hangs from the torso, so this cancels the torso's turn and keeps the face forwards.
  // Change the two together.
  p.turn[Head] = {0, 70, 0};
  p.turn[ArmL] = {-90, 0, -10};
  p.turn[ForearmL] = {0, 0, 0};
  p.turn[ArmR] = {-90, 0, 10 + 20 * draw};
  p.turn[ForearmR] = {-60 - 70 * draw, 0, 0};
  return p;
}
Pose karatePunch(float s, float) {  // punches from the hip, left and right
  Pose p = idleReady(0, 0);
  p.hipsPosition.y = hipHeight - 0.1f;
  p.turn[LegL] = {-30, 0, -12};
  p.turn[LegR] = {25, 0, 12};
  p.turn[ShinL] = {30, 0, 0};
  // At most one of these is above zero, so one arm punches while the other waits bent. At s = 1
  // the left forearm opens from -100 to -5, nearly straight.
  const float left = std::max(s, 0.0f), right = std::max(-s, 0.0f);
  p.turn[ArmL] = {-60 - 30 * left, 0, -15};
  p.turn[ForearmL] = {-100 + 95 * left, 0, 0};
  p.turn[ArmR] = {-60 - 30 * right, 0, 15};
  p.turn[ForearmR] = {-100 + 95 * right, 0, 0};
  p.turn[Torso] = {0, 15 * s, 0};
  return p;
}
Pose guardianSalute(float s, float) {  // arms crossed over the chest, then raised
  Pose p = stand();
  // At 0 the forearms are folded at -110; at 1 the arms reach -150 and the forearms open to -20.
  const float up = 0.5f + 0.5f * s;
  p.turn[ArmL] = {-40 - 110 * up, 0, -20};
  p.turn[ArmR] = {-40 - 110 * up, 0, 20};
  p.turn[ForearmL] = {-110 + 90 * up, 0, 0};
  p.turn[ForearmR] = {-110 + 90 * up, 0, 0};
  p.turn[Head] = {-10 * up, 0, 0};
  return p;
}
Pose guitarStrum(float s, float c) {  // strumming with a rocker's lean
  Pose p = stand();
  p.turn[ArmL] = {-50, 0, -20};
  p.turn[ForearmL] = {-70, -40, 0};
  p.turn[ArmR] = {-30, 0, 20};
  p.turn[ForearmR] = {-80 + 25 * s, 0, 0};
  p.turn[Torso] = {-8 + 4 * c, 0, 0};
  // The head nods twice for each strum of the forearm.
  p.turn[Head] = {12 * std::abs(s), 0, 0};
  p.turn[LegL] = {-15, 0, -10};
  return p;
}
Pose danceStep(float s, float c) {  // side steps with swinging arms
  Pose p = stand();
  p.hipsPosition.x = 0.08f * s;
  // The hips are lowest, at 0.91, when passing the middle and back at full height at either side.
  p.hipsPosition.y = hipHeight - 0.04f * std::abs(c);
  p.turn[LegL] = {-20 * std::max(s, 0.0f), 0, -10};
  p.turn[LegR] = {-20 * std::max(-s, 0.0f), 0, 10};
  p.turn[ArmL] = {-120 - 30 * s, 0, -30};
  p.turn[ArmR] = {-60 + 30 * s, 0, 30};
  p.turn[Torso] = {0, 20 * s, 6 * c};
  return p;
}

}  // namespace

std::vector<ClipSpec> heroMenuClips() {
  // Shapers built on the absolute sine beat twice per length, so the 1.0 second nod comes every
  // half second.
  return {
      loop("IdleMenuStella", 2.0f, idleWeightShift, false), loop("ActionMenuStella", 1.0f, skateOllie, true),
      loop("IdleMenuTadita", 2.4f, idleHandsOnHips, false), loop("ActionMenuTadita", 1.6f, archeryDraw, true),
      loop("IdleMenuAkio", 1.6f, idleReady, false),         loop("ActionMenuAkio", 0.8f, karatePunch, true),
      loop("IdleMenuRunubis", 3.0f, idleStill, false),      loop("ActionMenuRunubis", 2.0f, guardianSalute, true),
      loop("IdleMenuRockStar", 1.0f, idleNod, false),       loop("ActionMenuRockStar", 0.5f, guitarStrum, true),
      loop("IdleMenuKiki", 0.8f, idleBounce, false),        loop("ActionMenuKiki", 1.2f, danceStep, true),
  };
}

}  // namespace clipgen
