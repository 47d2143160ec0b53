// Lengths are authored as on-screen time × the speed the hero plays each kind at (runs 1.75, side
// moves 2.25, jumps 5.25, sneaker jumps 6, most others 3, menu clips 1), so the numbers below
// read as "on-screen seconds × speed".
#include "tools/clips/hero_clips.h"
#include "tools/clips/menu_clips.h"
#include "tools/clips/result_clips.h"

#include <algorithm>
#include <cmath>

namespace clipgen {
namespace {

// One running stride on screen, in seconds.
constexpr float strideSeconds = 0.4f;



// phase in radians; one stride per turn.
Pose run(float phase) {
  // Negative x swings a limb forward. At phase 0 the thighs pass each other, with the left shin
  // bent 75 degrees and the right 30; a quarter turn later the left leg is 45 forward and the
  // right 45 back. Each arm goes against the leg on its side.
  const float s = std::sin(phase), c = std::cos(phase);
  Pose p;
  p.turn[LegL] = {-45 * s, 0, 0};
  p.turn[LegR] = {45 * s, 0, 0};
  p.turn[ShinL] = {30 + 45 * (0.5f + 0.5f * c), 0, 0};
  p.turn[ShinR] = {30 + 45 * (0.5f - 0.5f * c), 0, 0};
  p.turn[ArmL] = {50 * s, 0, -10};
  p.turn[ArmR] = {-50 * s, 0, 10};
  p.turn[ForearmL] = {-80, 0, 0};
  p.turn[ForearmR] = {-80, 0, 0};
  p.turn[Torso] = {14, 10 * s, 0};
  p.turn[Head] = {-8, -6 * s, 0};
  // Twice the phase gives one bob for each step: 0.02 above hipHeight as the legs pass, 0.08 below
  // it when they are furthest apart.
  p.hipsPosition.y = hipHeight - 0.03f + 0.05f * std::cos(2 * phase);
  return p;
}

// The phase at a clip time, such that a stride lasts 0.4 s on screen whatever the playing speed.
// At speed 2.25 it takes 0.9 s of the clip, so time 0.45 gives pi, half a stride.
float strides(float time, float speed) { return 2 * pi * time / (strideSeconds * speed); }

// The magnet is held out in the right hand.
Pose withMagnet(Pose p) {
  // Replaces the arm's angles instead of adding to them, so it has to come after the shape, whose
  // swing would otherwise win.
  p.turn[ArmR] = {-85, 0, 0};
  p.turn[ForearmR] = {-10, 0, 0};
  return p;
}

// Riding the board: raised onto it, side-on, knees bent, arms out for balance.
Pose onBoard(float phase) {
  Pose p;
  p.modelPosition.y = 0.15f;
  p.modelRotation = {0, -35, 4 * std::sin(phase)};
  p.hipsPosition.y = 0.84f;
  p.turn[LegL] = {-25, 0, -8};
  p.turn[LegR] = {20, 0, 8};
  p.turn[ShinL] = {40, 0, 0};
  p.turn[ShinR] = {35, 0, 0};
  // Torso 25 and head 10 together undo the model's turn of -35, so the face looks ahead.
  p.turn[Torso] = {10, 25, 0};
  p.turn[Head] = {0, 10, 0};
  p.turn[ArmL] = {-10, 0, -55 + 6 * std::sin(phase)};
  p.turn[ArmR] = {-10, 0, 55 - 6 * std::sin(phase)};
  p.turn[ForearmL] = {-20, 0, 0};
  p.turn[ForearmR] = {-20, 0, 0};
  return p;
}

Pose jetPack(float phase) {
  Pose p;
  p.modelRotation.x = 15;
  p.turn[Torso] = {20, 0, 0};
  p.turn[LegL] = {15 + 8 * std::sin(phase), 0, 0};
  p.turn[LegR] = {15 - 8 * std::sin(phase), 0, 0};
  p.turn[ShinL] = {25, 0, 0};
  p.turn[ShinR] = {25, 0, 0};
  p.turn[ArmL] = {35, 0, -25};
  p.turn[ArmR] = {35, 0, 25};
  return p;
}

Pose hoverbike(float phase) {
  Pose p;
  p.hipsPosition.y = 0.8f + 0.03f * std::sin(2 * phase);
  p.turn[Torso] = {25, 0, 0};
  p.turn[LegL] = {-75, 0, -5};
  p.turn[LegR] = {-75, 0, 5};
  p.turn[ShinL] = {85, 0, 0};
  p.turn[ShinR] = {85, 0, 0};
  p.turn[ArmL] = {-65, 0, -10};
  p.turn[ArmR] = {-65, 0, 10};
  p.turn[ForearmL] = {-25, 0, 0};
  p.turn[ForearmR] = {-25, 0, 0};
  return p;
}

Pose tuck() {
  Pose p;
  p.turn[Torso] = {25, 0, 0};
  p.turn[LegL] = {-85, 0, 0};
  p.turn[LegR] = {-65, 0, 0};
  p.turn[ShinL] = {115, 0, 0};
  p.turn[ShinR] = {105, 0, 0};
  p.turn[ArmL] = {-40, 0, -25};
  p.turn[ArmR] = {-40, 0, 25};
  p.turn[ForearmL] = {-70, 0, 0};
  p.turn[ForearmR] = {-70, 0, 0};
  return p;
}


// A turn of the model about a point `height` above the feet, keeping that point in place.
Pose turnedAbout(Pose p, float degrees, float height) {
  // Turning about the feet carries the point to height * cos(a) up and height * sin(a) along z,
  // and the shift takes it back. With height 0.9 and 180 degrees the model rises by 1.8; with
  // height 0 it stays put. The pitch is set, not added, so an earlier pitch of the pose is lost,
  // while the shift adds to its position.
  const float a = degrees * pi / 180.0f;
  p.modelRotation.x = degrees;
  p.modelPosition += glm::vec3(0, height - height * std::cos(a), -height * std::sin(a));
  return p;
}

// Through a list of poses at fractions of the clip, easing between them.
struct Phase {
  float at;
  Pose pose;
};
Pose through(const std::vector<Phase>& phases, float u) {
  if (u <= phases.front().at) return phases.front().pose;
  for (std::size_t i = 1; i < phases.size(); ++i)
    if (u <= phases[i].at) return mix(phases[i - 1].pose, phases[i].pose, smooth(phases[i - 1].at, phases[i].at, u));
  return phases.back().pose;
}

using Shape = Pose (*)(float phase);
using Dress = Pose (*)(Pose);
Pose plain(Pose p) { return p; }

// --- the clips

ClipSpec runClip(const char* name, Shape shape, Dress dress) {
  // One stride, 0.7 s of the clip, so the phase runs from 0 to a full turn and the last key
  // matches the first. The 13 keys stand 30 degrees apart.
  const float length = strideSeconds * 1.75f;
  // The captures are by value because the function is kept in the spec and called after this one
  // has returned.
  return {name, length, true, [=](float t) { return dress(shape(2 * pi * t / length)); }, 13};
}

ClipSpec sideMove(const char* name, bool left, Shape shape, Dress dress) {
  const float speed = 2.25f, length = 0.25f * speed;
  return {name, length, false, [=](float t) {
            const float u = t / length;
            // The stride goes on at its usual pace: 0.25 s on screen is 0.625 of a stride, so the
            // clip ends in mid-step.
            Pose p = dress(shape(strides(t, speed)));
            p.modelRotation.z += (left ? 18.0f : -18.0f) * bump(u);
            p.modelPosition.y += 0.12f * bump(u);
            return p;
          }, 11};
}

ClipSpec jump(const char* name, Dress dress, bool board) {
  const float length = 0.65f * 5.25f;
  return {name, length, false, [=](float t) {
            Pose takeOff = stand();
            takeOff.turn[LegL] = {-10, 0, 0};
            takeOff.turn[LegR] = {30, 0, 0};
            takeOff = armsUp(takeOff, 0);
            Pose land = stand();
            land.turn[LegL] = {-30, 0, 0};
            land.turn[LegR] = {-15, 0, 0};
            land.turn[ShinL] = {35, 0, 0};
            land.turn[ShinR] = {30, 0, 0};
            land.turn[ArmL] = {-30, 0, -40};
            land.turn[ArmR] = {-30, 0, 40};
            Pose held = tuck();
            if (board) {
              const Pose ride = onBoard(0);
              for (Pose* p : {&takeOff, &held, &land}) {
                p->modelPosition = ride.modelPosition;
                p->modelRotation = ride.modelRotation;
              }
              // A grab of the board's edge.
              held.turn[ArmR] = {-15, 0, 25};
              // withMagnet replaces both right-arm angles afterwards, so JumpSkisMagnet shows no
              // grab.
              held.turn[ForearmR] = {-30, 0, 0};
            }
            // With 0.65 s on screen, the take-off holds for 0.08 s, the tuck is reached at 0.23 s
            // and kept until 0.49 s, and the rest opens into the landing.
            return dress(through({{0.0f, takeOff}, {0.12f, takeOff}, {0.35f, held}, {0.75f, held}, {1.0f, land}},
                                 t / length));
          }, 21};
}

ClipSpec flipJump(const char* name, Dress dress) {
  const float length = 0.7f * 6.0f;
  // The turn grows evenly and ends at 360 degrees, which looks like 0, so the loop keeps spinning
  // without a hitch. Keys are 22.5 degrees apart.
  return {name, length, true, [=](float t) { return dress(turnedAbout(tuck(), 360.0f * t / length, 0.9f)); }, 17};
}

ClipSpec roll(const char* name, Dress dress, bool board) {
  const float length = 0.7f * 3.0f;
  return {name, length, false, [=](float t) {
            const float u = t / length;
            Pose ball = tuck();
            // The same 0.45 is the height turned about below, so the ball rolls round its own
            // hips.
            ball.hipsPosition.y = 0.45f;
            ball.turn[Torso] = {75, 0, 0};
            ball.turn[Head] = {30, 0, 0};
            ball.turn[LegL] = {-110, 0, 0};
            ball.turn[LegR] = {-110, 0, 0};
            ball.turn[ShinL] = {140, 0, 0};
            ball.turn[ShinR] = {140, 0, 0};
            Pose p = through({{0.0f, stand()}, {0.15f, ball}, {0.8f, ball}, {1.0f, run(0)}}, u);
            if (board) {
              // On the board the hero crouches low instead of rolling over.
              const Pose ride = onBoard(0);
              p.modelPosition = ride.modelPosition;
              p.modelRotation = ride.modelRotation;
              // Returns before the turn, which would tip the rider over and replace the model's
              // pitch.
              return dress(p);
            }
            // The turn ends at 0.8, just as the ball starts to open into run(0), so the hero
            // unrolls upright and ready for the run loop.
            return dress(turnedAbout(p, 360.0f * smooth(0.12f, 0.8f, u), 0.45f));
          }, 25};
}

ClipSpec fall(const char* name, Shape shape, Dress dress) {
  const float length = 0.5f * 3.0f;
  return {name, length, false, [=](float t) {
            // The shape's phase stays 0, so no strides are taken in the air. The arms sway once
            // every 0.6 s of the clip, 2.5 times in all. The legs, shins and torso set below
            // replace the shape's own.
            Pose p = armsUp(shape(0), 25 * std::sin(2 * pi * t / 0.6f));
            p.turn[LegL] = {-35, 0, -6};
            p.turn[LegR] = {10, 0, 6};
            p.turn[ShinL] = {40, 0, 0};
            p.turn[ShinR] = {50, 0, 0};
            p.turn[Torso] = {-5, 0, 0};
            return dress(p);
          }, 13};
}

ClipSpec flightRun(const char* name, Shape shape, Dress dress) {
  // A cycle of 0.8 s on screen, twice as long as a stride, for the shapes that do not run.
  const float length = 0.8f * 1.75f;
  return {name, length, true, [=](float t) { return dress(shape(2 * pi * t / length)); }, 13};
}

ClipSpec lookBack(const char* name, bool left) {
  const float speed = 3.0f, length = 0.6f * speed;
  return {name, length, false, [=](float t) {
            Pose p = run(strides(t, speed));
            const float b = bump(t / length);
            // Added to the run's own twist, so the head keeps its counter-movement. At b = 1 head
            // and torso turn 75 and 30, 105 degrees in all.
            p.turn[Head].y += (left ? -75.0f : 75.0f) * b;
            p.turn[Torso].y += (left ? -30.0f : 30.0f) * b;
            return p;
          }, 19};
}

ClipSpec wallRide(const char* name, bool left, Dress dress) {
  const float length = 0.6f * 3.0f;
  return {name, length, false, [=](float t) {
            Pose p = onBoard(strides(t, 3.0f));
            p.modelRotation.z += (left ? 25.0f : -25.0f) * bump(t / length);
            return dress(p);
          }, 13};
}

ClipSpec callBoard() {
  const float length = 0.5f * 3.0f;
  return {"CallSkis", length, false, [=](float t) {
            const float u = t / length;
            Pose hop = armsUp(stand(), 0);
            hop.modelPosition.y = 0.5f;
            // Starts on the run loop's first pose and ends on the board loop's, so the change to
            // either clip makes no jump. The hop to 0.5 comes down to the board's 0.15.
            return through({{0.0f, run(0)}, {0.35f, hop}, {1.0f, onBoard(0)}}, u);
          }, 13};
}

Pose hanging(float phase) {
  Pose p = armsUp(stand(), 0);
  p.turn[ArmL] = {-170, 0, -15};
  p.turn[ArmR] = {-170, 0, 15};
  p.turn[LegL] = {-10 + 12 * std::sin(phase), 0, 0};
  p.turn[LegR] = {-10 - 12 * std::sin(phase), 0, 0};
  p.turn[ShinL] = {20, 0, 0};
  p.turn[ShinR] = {20, 0, 0};
  return p;
}

ClipSpec balloon(const char* name, bool up) {
  const float length = 1.0f * 3.0f;
  return {name, length, false, [=](float t) {
            // Down is up played backwards: at t = 0, u is 1 and the hero hangs 0.5 higher; at the
            // end the hero is in run(0) at the usual height.
            const float u = up ? t / length : 1.0f - t / length;
            Pose p = through({{0.0f, run(0)}, {0.5f, hanging(0)}, {1.0f, hanging(0)}}, u);
            p.modelPosition.y += 0.5f * smooth(0.4f, 1.0f, u);
            return p;
          }, 13};
}

ClipSpec death(const char* name, float fallDegrees) {
  const float length = 0.8f * 3.0f;
  return {name, length, false, [=](float t) {
            const float u = t / length;
            Pose flung = armsUp(stand(), 0);
            flung.turn[LegL] = {-30, 0, -10};
            flung.turn[LegR] = {10, 0, 10};
            // With height 0 the feet stay where they are. Positive degrees tip the body forward,
            // as run() leans its torso, so DieFront with -85 falls backward and DieBack forward.
            Pose down = turnedAbout(flung, fallDegrees, 0.0f);
            down.turn[ArmL] = {-120, 0, -60};
            down.turn[ArmR] = {-120, 0, 60};
            return through({{0.0f, run(0)}, {0.15f, flung}, {0.55f, down}, {1.0f, down}}, u);
          }, 17};
}

ClipSpec splat() {
  const float length = 1.2f * 3.0f;
  return {"DieBackScene", length, false, [=](float t) {
            Pose star = stand();
            star.modelPosition = {0, 1.2f, -2.5f};
            star.modelRotation = {-15, 180, 0};
            star.turn[ArmL] = {0, 0, -110};
            star.turn[ArmR] = {0, 0, 110};
            star.turn[LegL] = {0, 0, -25};
            star.turn[LegR] = {0, 0, 25};
            Pose slid = star;
            slid.modelPosition.y = 0.7f;
            // The star hangs still until 0.6, then slides from 1.2 down to 0.7.
            return through({{0.0f, run(0)}, {0.25f, star}, {0.6f, star}, {1.0f, slid}}, t / length);
          }, 17};
}

ClipSpec caught() {
  const float length = 0.8f * 3.0f;
  return {"DieCatch", length, false, [=](float t) {
            Pose kneel = armsUp(stand(), 0);
            kneel.hipsPosition.y = 0.5f;
            // Thigh -90 and shin 90 set the left foot down in front, while the right shin folds
            // back under a nearly upright thigh.
            kneel.turn[LegL] = {-90, 0, 0};
            kneel.turn[LegR] = {-10, 0, 0};
            kneel.turn[ShinL] = {90, 0, 0};
            kneel.turn[ShinR] = {100, 0, 0};
            kneel.turn[Head] = {25, 0, 0};
            return through({{0.0f, run(0)}, {0.5f, kneel}, {1.0f, kneel}}, t / length);
          }, 13};
}

ClipSpec trampoline() {
  const float length = 1.0f * 3.0f;
  return {"RunJumper", length, false, [=](float t) {
            const float u = t / length;
            Pose star = stand();
            star.turn[ArmL] = {0, 0, -120};
            star.turn[ArmR] = {0, 0, 120};
            star.turn[LegL] = {0, 0, -30};
            star.turn[LegR] = {0, 0, 30};
            const Pose p = through({{0.0f, tuck()}, {0.6f, tuck()}, {0.85f, star}, {1.0f, star}}, u);
            // The turn is finished at 0.6, where the tuck starts to open, so the star spreads
            // upright; at 360 degrees the shift of turnedAbout is 0 again.
            return turnedAbout(p, 360.0f * smooth(0.0f, 0.6f, u), 0.9f);
          }, 21};
}

ClipSpec bonusRun() {
  // The clip holds 2.5 strides in 31 keys, 12 steps to a stride as in runClip.
  const float speed = 3.0f, length = 1.0f * speed;
  return {"RunBonus", length, false,
          [=](float t) { return armsUp(run(strides(t, speed)), 20 * std::sin(strides(t, speed))); }, 31};
}

ClipSpec idleMenu() {
  const float length = 2.0f;
  return {"IdleMenu", length, true, [=](float t) {
            Pose p = stand();
            const float breath = std::sin(2 * pi * t / length);
            p.turn[Torso].x = 2 + 2 * breath;
            p.turn[Head].x = -2 * breath;
            p.hipsPosition.y = hipHeight - 0.01f * breath;
            return p;
          }, 13};
}

// Spraying a wall in the menu, facing the camera.
ClipSpec actionMenu() {
  const float length = 1.6f;
  return {"ActionMenu", length, true, [=](float t) {
            const float s = std::sin(2 * pi * t / length);
            Pose p = stand();
            p.modelRotation.y = 180;
            p.turn[ArmR] = {-95, 0, 15 * s};
            p.turn[ForearmR] = {-10, 0, 0};
            p.turn[ArmL] = {-20, 0, -35};
            p.turn[ForearmL] = {-100, 0, 0};
            p.turn[Head] = {-5, 10 * s, 8};
            p.turn[Torso] = {0, 8 * s, 0};
            p.hipsPosition.x = 0.03f * s;
            return p;
          }, 17};
}

// Caught spraying: a start, a turn round with a hop, and off running.
ClipSpec ohNoMenu() {
  const float length = 1.3f;
  return {"OhNoMenu", length, false, [=](float t) {
            const float u = t / length;
            Pose spraying = actionMenu().pose(0);
            Pose startled = armsUp(spraying, 0);
            startled.hipsPosition.y = hipHeight + 0.1f;
            Pose turned = run(0);
            turned.modelRotation.y = 360;
            Pose p = through({{0.0f, spraying}, {0.2f, startled}, {0.7f, turned}, {1.0f, turned}}, u);
            if (u > 0.7f) {
              // Menu clips play at speed 1, so strideSeconds needs no factor. The run starts from
              // phase 0, the pose of turned, and the 0.39 s left are just short of one stride.
              Pose running = run(2 * pi * (t - 0.7f * length) / strideSeconds);
              // The same 360 as in turned; with 0 here the blend could spin the hero back round.
              running.modelRotation.y = 360;
              p = mix(turned, running, smooth(0.7f, 0.8f, u));
            }
            // Set last, because the blend above replaces p and would drop the hop.
            p.modelPosition.y = 0.3f * bump(smooth(0.2f, 0.7f, u));
            return p;
          }, 27};
}

}  // namespace

std::vector<ClipSpec> heroClips() {
  std::vector<ClipSpec> clips{
      runClip("Run", run, plain),
      runClip("RunMagnet", run, withMagnet),
      runClip("RunSkis", onBoard, plain),
      runClip("RunSkisMagnet", onBoard, withMagnet),
      flightRun("RunRocket", jetPack, plain),
      flightRun("RunRocketMagnet", jetPack, withMagnet),
      flightRun("RunCable", hoverbike, plain),
      flightRun("RunCableMagnet", hoverbike, withMagnet),
      trampoline(),
      bonusRun(),
      jump("Jump", plain, false),
      jump("JumpMagnet", withMagnet, false),
      jump("JumpSkis", plain, true),
      jump("JumpSkisMagnet", withMagnet, true),
      flipJump("JumpPower", plain),
      flipJump("JumpMagnetPower", withMagnet),
      fall("Fall", run, plain),
      fall("FallMagnet", run, withMagnet),
      fall("FallSkis", onBoard, plain),
      fall("FallSkisMagnet", onBoard, withMagnet),
      fall("FallRocket", jetPack, plain),
      fall("FallCable", hoverbike, plain),
      sideMove("LeftNormal", true, run, plain),
      sideMove("LeftMagnet", true, run, withMagnet),
      sideMove("LeftSkis", true, onBoard, plain),
      sideMove("LeftSkisMagnet", true, onBoard, withMagnet),
      sideMove("LeftRocket", true, jetPack, plain),
      sideMove("LeftRocketMagnet", true, jetPack, withMagnet),
      sideMove("LeftCable", true, hoverbike, plain),
      sideMove("LeftCableMagnet", true, hoverbike, withMagnet),
      sideMove("RightNormal", false, run, plain),
      sideMove("RightMagnet", false, run, withMagnet),
      sideMove("RightSkis", false, onBoard, plain),
      sideMove("RightSkisMagnet", false, onBoard, withMagnet),
      sideMove("RightRocket", false, jetPack, plain),
      sideMove("RightRocketMagnet", false, jetPack, withMagnet),
      sideMove("RightCable", false, hoverbike, plain),
      sideMove("RightCableMagnet", false, hoverbike, withMagnet),
      roll("Roll", plain, false),
      roll("RollMagnet", withMagnet, false),
      roll("RollSkis", plain, true),
      roll("RollSkisMagnet", withMagnet, true),
      callBoard(),
      balloon("BalloonUp", true),
      balloon("BalloonDown", false),
      flightRun("BalloonDriver", hanging, plain),
      lookBack("LookLeft", true),
      lookBack("LookRight", false),
      wallRide("WallLeftSkis", true, plain),
      wallRide("WallRightSkis", false, plain),
      wallRide("WallLeftSkisMagnet", true, withMagnet),
      wallRide("WallRightSkisMagnet", false, withMagnet),
      death("DieFront", -85.0f),
      death("DieBack", 85.0f),
      splat(),
      caught(),
      idleMenu(),
      actionMenu(),
      ohNoMenu(),
  };
  // The returned list is used nowhere else, so its specs are moved out, sparing a copy of each
  // name and function.
  for (ClipSpec& spec : heroMenuClips()) clips.push_back(std::move(spec));
  for (ClipSpec& spec : resultPoseClips()) clips.push_back(std::move(spec));
  return clips;
}

}  // namespace clipgen
