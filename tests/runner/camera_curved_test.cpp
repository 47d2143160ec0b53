// The curved-world bend on the game's MainCamera template: it drifts within its bounds during a
// run only, and the player's setting switches the bend off without touching the camera.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/render/camera.h"
#include "engine/render/curved_world.h"
#include "engine/scene/world.h"
#include "runner/camera_controller.h"
#include "runner/curved_controller.h"
#include "tests/runner/camera_test_content.h"
#include "tests/support/test_app.h"

namespace {

// The camera is alone here, without a hero, so the bend has to drift from the game status and its
// own bounds.
const char* kScene = R"({"objects": [{"template": "MainCamera"}]})";

// The defaulted comparison is exact on the four floats: equal means nothing was written to the
// bend, and unequal means at least one parameter moved.
struct Bend {
  float bendX, bendY, biasX, biasY;
  bool operator==(const Bend&) const = default;
};

// Copies the values, because the component goes on changing while a test compares earlier and
// later states.
Bend read(const eng::CurvedWorld& w) { return {w.bendX, w.bendY, w.biasX, w.biasY}; }

// The hub is set before the camera wakes, as the saved profile is.
class CurvedWorldSetting : public ::testing::Test {
 protected:
  explicit CurvedWorldSetting(int setting) {
    Modules::ResetAllValues();
    Modules::curvedWorld = setting;
    // With a run going, it is the setting and not the game status that holds the bend still in the
    // tests with the setting off.
    Modules::statusGame = StatusGame::play;
  }
  ~CurvedWorldSetting() override { Modules::ResetAllValues(); }

  eng::testing::TestApp t{camera_testing::contentWithScene("CurvedRig", kScene), "CurvedRig"};
  eng::GameObject* camera = t.world().find("MainCamera");
  CurvedController* curved = camera->getComponent<CurvedController>();
  eng::CurvedWorld* bend = camera->getComponent<eng::CurvedWorld>();
};

// TEST_F builds its fixture without arguments, so each value of the setting gets a class of its
// own.
class CurvedWorldOn : public CurvedWorldSetting {
 protected:
  CurvedWorldOn() : CurvedWorldSetting(1) {}
};

class CurvedWorldOff : public CurvedWorldSetting {
 protected:
  CurvedWorldOff() : CurvedWorldSetting(0) {}
};

TEST_F(CurvedWorldOn, DuringARunEveryBendParameterWandersWithinItsBounds) {
  const Bend start = read(*bend);
  // Seeded with the starting bend, so that is held to the bounds as well.
  Bend lowest = start, highest = start;
  // 3600 frames, a minute at 60 a second, sampled one by one so that a short step out of bounds is
  // not missed.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    t.frames(1);
    const Bend now = read(*bend);
    // Each parameter keeps its own extreme, so lowest and highest need not be a bend that was ever
    // shown.
    lowest = {std::min(lowest.bendX, now.bendX), std::min(lowest.bendY, now.bendY),
              std::min(lowest.biasX, now.biasX), std::min(lowest.biasY, now.biasY)};
    highest = {std::max(highest.bendX, now.bendX), std::max(highest.bendY, now.bendY),
               std::max(highest.biasX, now.biasX), std::max(highest.biasY, now.biasY)};
  }
  // The limits are read from the controller, so retuning the template does not break these checks.
  EXPECT_GE(lowest.bendX, curved->minXBend);
  EXPECT_LE(highest.bendX, curved->maxXBend);
  EXPECT_GE(lowest.bendY, curved->minYBend);
  EXPECT_LE(highest.bendY, curved->maxYBend);
  EXPECT_GE(lowest.biasX, curved->minXBias);
  EXPECT_LE(highest.biasX, curved->maxXBias);
  EXPECT_GE(lowest.biasY, curved->minYBias);
  EXPECT_LE(highest.biasY, curved->maxYBias);
  // A minute of running moves each of them visibly.
  EXPECT_GT(highest.bendX - lowest.bendX, 0.2f);
  EXPECT_GT(highest.bendY - lowest.bendY, 0.2f);
  EXPECT_GT(highest.biasX - lowest.biasX, 0.2f);
  EXPECT_GT(highest.biasY - lowest.biasY, 0.2f);
}

TEST_F(CurvedWorldOn, OutsideARunTheBendHoldsStill) {
  for (StatusGame held : {StatusGame::menu, StatusGame::start, StatusGame::over, StatusGame::flyScene,
                          StatusGame::bonusEffect, StatusGame::stop}) {
    // Changed in the middle of play with no restart, so the bend must stop where it is and not
    // return to a rest value.
    Modules::statusGame = held;
    const Bend before = read(*bend);
    t.seconds(2.0f);
    EXPECT_EQ(read(*bend), before) << eng::EnumNames<StatusGame>::names[int(held)];
  }
}

TEST_F(CurvedWorldOff, TheBendIsOffWhileTheCameraAndItsBehavioursCarryOn) {
  const Bend before = read(*bend);
  t.seconds(2.0f);
  EXPECT_FALSE(bend->enabled());
  EXPECT_EQ(read(*bend), before);
  EXPECT_TRUE(camera->activeInHierarchy());
  EXPECT_TRUE(camera->getComponent<eng::Camera>()->isActiveAndEnabled());
  EXPECT_TRUE(camera->getComponent<CameraController>()->isActiveAndEnabled());
  // The controller stays active although its bend is off; the setting can still be switched on
  // during a run, as the next test does.
  EXPECT_TRUE(curved->isActiveAndEnabled());
}

TEST_F(CurvedWorldOff, SwitchingTheSettingOnBringsTheBendBack) {
  // Lets the off setting take effect first, so the bend really has to come back.
  t.frames(2);
  // Just the hub value changes and nothing is called, so the setting must be read while running
  // and not once at the start.
  Modules::curvedWorld = 1;
  const Bend before = read(*bend);
  t.seconds(1.0f);
  EXPECT_TRUE(bend->enabled());
  EXPECT_NE(read(*bend), before);
  Modules::curvedWorld = 0;
  t.frames(2);
  EXPECT_FALSE(bend->enabled());
}

}  // namespace
