// The run camera on the game's MainCamera template: it waits for the move to the run, follows the
// hero on a spring, can be pinned, and stays low under a ceiling.
#include <gtest/gtest.h>

#include <cmath>

#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/camera_controller.h"
#include "tests/runner/camera_test_content.h"
#include "tests/support/test_app.h"

namespace {

// The page's camera animator stands in with two empty states, so the tests decide when the move
// to the run has arrived.
const char* kScene = R"({"objects": [
  {"name": "parentCam", "children": [
    {"template": "MainCamera", "components": [
      {"class": "Animator", "controller": {
        "states": [{"name": "CameraMenu"}, {"name": "CameraMenuRun"}],
        "transitions": [{"from": "CameraMenu", "to": "CameraMenuRun", "trigger": "TriPlay"},
                        {"from": "*", "to": "CameraMenu", "trigger": "TriReset"}]}}]}]},
  {"template": "GroundPlain"},
  {"name": "Hero"}
]})";

// Modules is static and shared between tests. Being the first member, this resets it before the
// app is built and again once the app is gone.
struct FreshHub {
  FreshHub() { Modules::ResetAllValues(); }
  ~FreshHub() { Modules::ResetAllValues(); }
};

class CameraFollow : public ::testing::Test {
 protected:
  FreshHub hub;
  eng::testing::TestApp t{camera_testing::contentWithScene("CameraRig", kScene), "CameraRig"};
  eng::GameObject* camera = t.world().findPath("parentCam/MainCamera");
  eng::GameObject* hero = t.world().find("Hero");
  CameraController* follow = camera->getComponent<CameraController>();
  eng::Animator* animator = camera->getComponent<eng::Animator>();

  void SetUp() override {
    Modules::mainCharacter = hero;
    // The game already counts as running, so what keeps the camera waiting is the animator's move
    // and not the status.
    Modules::statusGame = StatusGame::play;
  }

  // Plays the move to the run and waits until the camera has taken the hero up.
  void startFollowing() {
    animator->setTrigger("TriPlay");
    // Gives up after 30 frames, so a camera that never takes the hero up fails the test instead of
    // hanging it.
    for (int i = 0; i < 30 && !follow->mesStartFollow; ++i) t.frames(1);
    ASSERT_TRUE(follow->mesStartFollow);
  }
  glm::vec3 cameraAt() const { return camera->transform().position(); }
  glm::vec3 restingPose(const glm::vec3& heroAt) const { return heroAt + follow->originPoint; }
};

TEST_F(CameraFollow, TheCameraWaitsInTheMenuUntilTheMoveToTheRunHasArrived) {
  const glm::vec3 menuPose = cameraAt();
  // The hero steps aside while the camera waits; a camera that followed too early would leave its
  // menu pose.
  hero->transform().setPosition({5, 0, 0});
  t.seconds(1.0f);
  EXPECT_FALSE(follow->mesStartFollow);
  EXPECT_NEAR(glm::distance(cameraAt(), menuPose), 0.0f, 1e-5f);

  startFollowing();
  EXPECT_FALSE(animator->enabled()) << "the animator lets go of the camera once it follows";
  t.seconds(2.0f);
  EXPECT_NEAR(glm::distance(cameraAt(), restingPose({5, 0, 0})), 0.0f, 0.01f);
  EXPECT_NEAR(camera->transform().eulerAngles().x, follow->originAngle.x, 0.05f);
}

TEST_F(CameraFollow, ASidewaysStepIsFollowedOnASpringThatNeverOvershoots) {
  startFollowing();
  t.seconds(1.0f);
  struct Case {
    float lag, minShare, maxShare;  // of the way covered 0.25 s after the step
  };
  float lane = 0.0f;
  // The bands fit a critically damped spring with rate 2 / lag. After 0.25 s, with r = 0.5 / lag,
  // the share covered is 1 - (1 + r) * exp(-r): about 0.59 for a lag of 0.25, nearly 1 for 0.05
  // and 0.09 for 1.0.
  for (const Case c : {Case{0.25f, 0.5f, 0.7f}, Case{0.05f, 0.98f, 1.0f}, Case{1.0f, 0.05f, 0.15f}}) {
    SCOPED_TRACE("lag " + std::to_string(c.lag));
    follow->timeFollow = c.lag;
    const float from = cameraAt().x;
    // Goes to 5, then -5, then 5 again, so the spring is tried in both directions and over steps
    // of 5 and 10.
    lane = lane == 0.0f ? 5.0f : -lane;
    hero->transform().setPosition({lane, 0, 0});
    float last = from;
    for (int frame = 1; frame <= 15; ++frame) {
      t.frames(1);
      const float x = cameraAt().x;
      // Multiplying by the direction of the step makes one check serve both sides. Going from 5 to
      // -5, a move from 2 to 1 gives -1 * -10, which is positive.
      EXPECT_GE((x - last) * (lane - from), -1e-4f) << "moved backwards at frame " << frame;
      // Positive while the camera is still on its starting side of the lane. Going from 5 to -5,
      // an x of -5.1 gives -0.1 * 10 and fails.
      EXPECT_GE((x - lane) * (from - lane), -1e-4f) << "went past the hero at frame " << frame;
      last = x;
    }
    const float share = (cameraAt().x - from) / (lane - from);
    EXPECT_GE(share, c.minShare);
    EXPECT_LE(share, c.maxShare);
    // The wait grows with the lag, 2 s for 0.25 and 6.5 s for 1.0, so the next case starts from a
    // camera practically at rest.
    t.seconds(6.0f * c.lag + 0.5f);
    EXPECT_NEAR(cameraAt().x, lane, 0.02f);
  }
}

TEST_F(CameraFollow, APinnedCameraHoldsItsPoseThenGlidesBackWithTheNewLag) {
  startFollowing();
  t.seconds(1.0f);
  const glm::vec3 followPose = cameraAt();
  const glm::vec3 pinned{0.0f, 19.5f, -5.5f};
  // The last two arguments are the time the pose is held and the lag used afterwards, both one
  // second here.
  follow->SetPointAngle(pinned, {25, 0, 0}, 1.0f, 1.0f);
  t.seconds(0.9f);
  EXPECT_NEAR(glm::distance(cameraAt(), pinned), 0.0f, 1e-4f);
  EXPECT_NEAR(camera->transform().eulerAngles().x, 25.0f, 0.01f);

  // The first 0.1 s uses up the hold; the other 0.25 s is the glide being measured.
  t.seconds(0.1f + 0.25f);
  EXPECT_TRUE(follow->allowFollow);
  EXPECT_FLOAT_EQ(follow->timeFollow, 1.0f);
  // With a lag of one second, a quarter of a second covers about a tenth of the way back.
  const float share = (pinned.y - cameraAt().y) / (pinned.y - followPose.y);
  // Above the lower limit the camera has let go of the pin. The upper one proves the new lag,
  // since the usual 0.25 would have covered about 0.59 by now.
  EXPECT_GT(share, 0.03f);
  EXPECT_LT(share, 0.2f);
  follow->ResetTimeFollow();
  EXPECT_FLOAT_EQ(follow->timeFollow, 0.25f);
}

TEST_F(CameraFollow, UnderACeilingTheCameraDoesNotRiseWithTheHero) {
  startFollowing();
  struct Case {
    const char* what;
    float heroY;
    bool ceiling, flying;
    float drop;  // how far below the normal offset the camera settles
  };
  // The drop is taken from the normal offset above the hero. On the roof the camera settles at 10
  // - 4.4 = 5.6 over originPoint.y, against -0.4 on the ground, so 10 up for the hero is 6 for the
  // camera. At 14 and at -5 the full offset is back.
  for (const Case c : {Case{"standing under a bridge", 0.0f, true, false, 0.4f},
                       Case{"on a roof under a ceiling", 10.0f, true, false, 4.4f},
                       Case{"at the top of the ceiling range", 14.0f, true, false, 0.0f},
                       Case{"in the open", 0.0f, false, false, 0.0f},
                       Case{"flying the jet pack", 0.0f, true, true, 0.0f},
                       Case{"in the lower ground above its range", -5.0f, true, false, 0.0f},
                       Case{"in the lower ground", -10.0f, true, false, 4.28f}}) {
    SCOPED_TRACE(c.what);
    // A ceiling is known by the hoverbike being forbidden, hence the negation. The jet pack case
    // sets both flags and expects flying to win.
    Modules::allowUseHoverbike = !c.ceiling;
    Modules::useRocket = c.flying;
    hero->transform().setPosition({0, c.heroY, 0});
    // The cases share one camera, so it needs time to lose the height of the case before.
    t.seconds(3.0f);
    EXPECT_NEAR(cameraAt().y, c.heroY + follow->originPoint.y - c.drop, 0.01f);
  }
}

TEST_F(CameraFollow, BackInTheMenuTheCameraTakesItsMenuPoseAndFollowsOnlyAfterTheNextMove) {
  startFollowing();
  hero->transform().setPosition({5, 0, 0});
  t.seconds(2.0f);

  // What the page's reset does with the camera.
  animator->setTrigger("TriReset");
  // Following switched the animator off, so it must be enabled again before it can act on the
  // reset trigger and later play the move.
  animator->setEnabled(true);
  follow->CallStart();
  // The menu pose is relative to parentCam, so the local position is compared.
  EXPECT_NEAR(glm::distance(camera->transform().localPosition(), follow->originPoint), 0.0f, 1e-5f);
  hero->transform().setPosition({-5, 0, 0});
  t.seconds(1.0f);
  EXPECT_FALSE(follow->mesStartFollow);
  EXPECT_NEAR(glm::distance(camera->transform().localPosition(), follow->originPoint), 0.0f, 1e-5f);

  // The same trigger works a second time because the reset brought the animator back to
  // CameraMenu, where that transition starts.
  startFollowing();
  t.seconds(2.0f);
  EXPECT_NEAR(glm::distance(cameraAt(), restingPose({-5, 0, 0})), 0.0f, 0.01f);
}

TEST_F(CameraFollow, TurningPastNorthTakesTheShortWayRound) {
  startFollowing();
  t.seconds(1.0f);
  // From 0 to 350 the short way is 10 degrees backwards, the long way 350 forwards.
  hero->transform().setEulerAngles({0, 350, 0});
  for (int frame = 0; frame < 60; ++frame) {
    t.frames(1);
    const float yaw = camera->transform().eulerAngles().y;
    // Both ways end at the same yaw, so each frame is checked: the short way stays near 0 or above
    // 349.9, while the long one would pass through values such as 180.
    EXPECT_TRUE(yaw < 0.01f || yaw > 349.9f) << "yaw " << yaw << " at frame " << frame;
  }
  EXPECT_NEAR(camera->transform().eulerAngles().y, 350.0f, 0.05f);
}

}  // namespace
