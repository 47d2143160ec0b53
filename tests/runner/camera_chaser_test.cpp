// The chaser on the game's Enemy template: it idles in the menu, is placed behind the hero for a
// run and runs, and ends a run with the catch or the stunned clip.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"
#include "tests/runner/camera_test_content.h"
#include "tests/support/test_app.h"

namespace {

// The scene holds just the hero, at height 0.3; the chaser is made later, in SetUp. That 0.3 is
// also the height ReStart is expected to give the chaser.
const char* kScene = R"({"objects": [
  {"name": "Hero", "position": [0, 0.3, 0], "components": [{"class": "HeroController"}]}
]})";

// Modules keeps its values in statics, which outlive a test. As the fixture's first member this is
// built before the app and destroyed after it, so both start and end with default values.
struct FreshHub {
  FreshHub() { Modules::ResetAllValues(); }
  ~FreshHub() { Modules::ResetAllValues(); }
};

class Chaser : public ::testing::Test {
 protected:
  FreshHub hub;
  eng::testing::TestApp t{camera_testing::contentWithScene("ChaserRig", kScene), "ChaserRig"};
  eng::GameObject* hero = t.world().find("Hero");
  EnemyController* chaser = nullptr;
  eng::ClipPlayer* clips = nullptr;

  void SetUp() override {
    // The hero is registered before the chaser is made, so the hub already names it when the
    // chaser's own start-up code runs.
    Modules::mainCharacter = hero;
    // As the main page makes the menu's chaser.
    eng::GameObject* made = t.world().instantiate(t.world().findTemplate("Enemy"), {-3, 0, -7}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    chaser = made->getComponent<EnemyController>();
    clips = made->getComponent<eng::ClipPlayer>();
    ASSERT_NE(chaser, nullptr);
    // The tests watch this player, so it has to be the one the controller drives.
    ASSERT_EQ(chaser->aniEnemy.get(), clips);
  }
  // Checks the playing state for null first, so a player at rest answers false.
  bool playing(const eng::AnimationClip& clip) const { return clips->playing() && clips->playing()->clip() == clip; }
  bool figureShown() const { return chaser->gameObject().findChild("Model")->activeSelf(); }
  glm::vec3 legAngles() const {
    return chaser->gameObject().findDescendant("LegL")->transform().localEulerAngles();
  }
};

TEST_F(Chaser, InTheMenuItIdlesAndTheRunInClipTellsItsLength) {
  EXPECT_TRUE(playing(chaser->aniIdleStart));
  EXPECT_TRUE(clips->playing()->loop());
  EXPECT_FLOAT_EQ(clips->playing()->speed(), chaser->numEditSpeed);

  // CallAniMenu starts the clip and returns how long one pass takes, its length divided by the
  // speed: at 2.0 that is half the length.
  EXPECT_FLOAT_EQ(chaser->CallAniMenu(chaser->aniIdleStart, 1.0f), chaser->aniIdleStart->length);
  EXPECT_FLOAT_EQ(chaser->CallAniMenu(chaser->aniRun, 2.0f), chaser->aniRun->length / 2.0f);
  EXPECT_TRUE(playing(chaser->aniRun));
  // The clip moves the figure's own limbs: its paths fit the template.
  const glm::vec3 before = legAngles();
  // At speed 2.0 this is 0.3 s of the clip. If its paths matched no limb, the angles would stay as
  // they were.
  t.seconds(0.15f);
  EXPECT_GT(glm::distance(legAngles(), before), 10.0f);
}

TEST_F(Chaser, ReStartPlacesItBehindTheHeroAndRunsAtTheRunSpeed) {
  struct Case {
    float moreSpeedAni, speed;
  };
  // The speeds fit 0.75 plus moreSpeedAni, held at 1.75: 0.5 gives 1.25, while 2.0 would give 2.75
  // and is cut.
  for (const Case c : {Case{0.0f, 0.75f}, Case{0.5f, 1.25f}, Case{2.0f, 1.75f}}) {
    SCOPED_TRACE("moreSpeedAni " + std::to_string(c.moreSpeedAni));
    // Moved away again for each case, so a place left by the case before can't pass for ReStart's
    // work.
    chaser->transform().setPosition({-3, 0, -7});
    Modules::moreSpeedAni = c.moreSpeedAni;
    chaser->ReStart(false);
    const glm::vec3 at = chaser->transform().position();
    EXPECT_FLOAT_EQ(at.x, chaser->pointX);
    EXPECT_FLOAT_EQ(at.y, 0.3f);
    EXPECT_FLOAT_EQ(at.z, chaser->pointZNear);
    EXPECT_TRUE(figureShown());
    EXPECT_TRUE(playing(chaser->aniRun));
    EXPECT_TRUE(clips->playing()->loop());
    EXPECT_FLOAT_EQ(clips->playing()->speed(), c.speed);
    // The stored offset runs from the chaser to the hero, so adding it to the chaser's position
    // gives the hero's.
    EXPECT_EQ(chaser->detalPoint, glm::vec3(0, 0.3f, 0) - at);
  }
}

TEST_F(Chaser, AFirstStartPlacesItWithoutChangingItsClip) {
  chaser->ReStart(true);
  EXPECT_FLOAT_EQ(chaser->transform().position().z, chaser->pointZNear);
  EXPECT_TRUE(playing(chaser->aniIdleStart));
}

TEST_F(Chaser, FallenBackItWaitsFarBehindOutOfSightAndTheBonusRoadKeepsItHidden) {
  ASSERT_LT(chaser->pointZFar, chaser->pointZNear);
  Modules::distanceEnemy = 2;
  chaser->ReStart(false);
  EXPECT_FLOAT_EQ(chaser->transform().position().z, chaser->pointZFar);
  EXPECT_FALSE(figureShown());

  Modules::distanceEnemy = 1;
  Modules::useBonus = true;
  // Moves the chaser at once, with no frame in between. The place follows distanceEnemy even on
  // the bonus road; just the figure stays hidden, until ShowMesh is called with useBonus cleared.
  chaser->SetNearFarPoint(false);
  EXPECT_FLOAT_EQ(chaser->transform().position().z, chaser->pointZNear);
  EXPECT_FALSE(figureShown());
  Modules::useBonus = false;
  chaser->ShowMesh();
  EXPECT_TRUE(figureShown());
}

TEST_F(Chaser, ARunEndsWithTheCatchOrTheStunnedClipOnce) {
  struct Case {
    StatusHero heroFell;
    const eng::AnimationClip* clip;  // null: the run clip goes on
  };
  for (const Case c : {Case{StatusHero::fallC, &chaser->aniAttack}, Case{StatusHero::fallA, &chaser->aniStan},
                       Case{StatusHero::fallB, &chaser->aniStan}, Case{StatusHero::fall, nullptr}}) {
    SCOPED_TRACE(eng::EnumNames<StatusHero>::names[int(c.heroFell)]);
    // The case before left the run over. The last case expects overGame to be false after three
    // that set it, so starting again has to clear it.
    Modules::statusGame = StatusGame::play;
    chaser->ReStart(false);
    auto* heroState = hero->getComponent<HeroController>();
    heroState->statusHero = c.heroFell;
    // The hero has already fallen here, which shows that the fall alone is not enough: statusGame
    // must be over too.
    t.frames(3);
    EXPECT_TRUE(playing(chaser->aniRun)) << "nothing ends while the run goes on";

    Modules::statusGame = StatusGame::over;
    t.frames(1);
    EXPECT_TRUE(playing(c.clip ? *c.clip : chaser->aniRun));
    EXPECT_EQ(chaser->overGame, c.clip != nullptr);
    // The run clip loops, so there is no end to wait for.
    if (!c.clip) continue;
    EXPECT_FALSE(clips->playing()->loop());
    // Once: it is not started again while the run stays over.
    t.seconds((*c.clip)->length / chaser->numEditSpeed + 0.2f);
    // The wait is one pass at numEditSpeed plus 0.2 s. A clip restarted on each frame would still
    // be playing now.
    EXPECT_FALSE(clips->isPlaying());
  }
}

}  // namespace
