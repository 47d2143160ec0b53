// The distance score: how it reads, what it adds up, when it does not count; the speed ramp; and
// the high-score marker passing the player's best or one friend after another.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "tests/track/track_fixture.h"
#include "track/score_text.h"

namespace {

using track_testing::TrackFixture;

// Ties go to the even neighbour: 12.5 reads as 12 and 13.5 as 14, while 12.49 is no tie and simply
// rounds down. Rounding comes before padding, so 999999.6 grows into 1000000. Seven digits are a
// minimum width: 12345678 keeps all eight.
TEST(TrackScore, ReadsAsSevenDigitsRoundedHalfToEven) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0000000"}, {12.5f, "0000012"}, {13.5f, "0000014"}, {12.49f, "0000012"},
      {1234567.4f, "1234567"}, {12345678.0f, "12345678"}, {999999.6f, "1000000"}};
  for (const auto& [score, text] : cases) EXPECT_EQ(ScoreText(score), text) << score;
  EXPECT_EQ(RoundedText(2.5f), "2");
  EXPECT_EQ(RoundedText(3.5f), "4");
}

// A marker panel, a score label and a parent for passing effects, as the run's display has them.
struct Display {
  eng::GameObject* marker;
  eng::Label* name;
  eng::Label* distance;
  eng::Label* score;
  eng::GameObject* effects;

  // Needs a fixture that is fully built, since the objects go into its world and its generator is
  // given the effect template and parent. The hub's pointers then refer to this world, so they
  // must be set again for each new fixture.
  explicit Display(TrackFixture& fx) {
    eng::World& w = fx.app().world();
    marker = w.createObject("panelHighScoreNow");
    w.createObject("Avatar", marker)->addComponent<eng::Picture>();
    name = w.createObject("TextHighScore", marker)->addComponent<eng::Label>();
    distance = w.createObject("HighScoreDistance")->addComponent<eng::Label>();
    score = w.createObject("Score")->addComponent<eng::Label>();
    effects = w.createObject("Effects");
    Modules::panelHighScoreNow = marker;
    Modules::textHighScore = distance;
    Modules::textScorePlay = score;
    fx.generator().effectAvatar = w.findTemplate("FixtureEffectAvatar");
    fx.generator().containEffectAvatar = effects;
  }

  // Neither the child nor its label is checked here, so a caller has to know from childCount()
  // that effect i exists.
  std::string effectText(int i) const {
    return effects->child(i)->findChild("TextHighScore")->getComponent<eng::Label>()->text();
  }
};

TEST(TrackScore, AddsTheTrackMovementTimesItsFactors) {
  TrackFixture fx;
  Display display(fx);
  fx.generator().ResetTerrain();
  fx.generator().pointBySpeed = 1.5f;
  fx.generator().timeChangeSpeed = 0.5f;
  fx.generator().stepSpeedMove = 0.01f;
  Modules::xPointPlayer = 2;
  Modules::statusGame = StatusGame::play;
  double expected = 0.0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    // A stumble's slow-down halves the movement for a while.
    Modules::speedAddMoreUse = frame > 200 && frame < 300 ? 0.5f : 1.0f;
    fx.frames(1);
    // At a speedGame of 0.9 without slow-down, a frame moves the track 10 * 0.9 / 60 = 0.15 and
    // adds 0.15 * 1.5 * 2 = 0.45 points. The speed is read after the frame because the ramp may
    // change it on the way.
    expected += 10.0 * Modules::speedGame * Modules::speedAddMoreUse / 60.0 * 1.5 * 2;
  }
  EXPECT_GT(Modules::speedGame, 0.78f + 0.15f) << "the speed ramped up meanwhile";
  EXPECT_NEAR(Modules::scorePlayer, expected, 0.05);
  EXPECT_EQ(display.score->text(), ScoreText(Modules::scorePlayer));

  // Nothing while the bonus road is built backwards.
  const float before = Modules::scorePlayer;
  fx.generator().SetBonusScene();
  fx.frames(60 * 3);
  // Still -1 after three seconds, so the unchanged score below is one kept during the backwards
  // build.
  EXPECT_EQ(fx.generator().runFront, -1);
  EXPECT_EQ(Modules::scorePlayer, before);
}

TEST(TrackScore, TheSpeedRampStopsOneStepPastItsMaximum) {
  TrackFixture fx;
  // Half a step of 0.001 below the maximum: the next step lands on 1.5005, and the one after
  // brings the speed back to exactly 1.5.
  Modules::speedGame = 1.4995f;
  Modules::maxSpeedGame = 1.5f;
  Modules::statusGame = StatusGame::menu;
  fx.generator().UpdateSpeedMap();
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.4995f) << "only a run speeds up; the ramp waits";
  Modules::statusGame = StatusGame::play;
  fx.frames(60 * 3 + 2);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5005f);
  fx.frames(60 * 3);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
  fx.frames(60 * 10);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f) << "and stays there";
}

TEST(TrackMarker, PassingTheBestShowsOneEffectAndHidesTheMarker) {
  TrackFixture fx;
  Display display(fx);
  fx.generator().ResetTerrain();
  Modules::totalScoreNow = 500.0f;
  Modules::scorePlayer = 480.0f;
  Modules::statusGame = StatusGame::play;
  fx.frames(1);
  EXPECT_EQ(display.distance->text(), "20");
  while (display.marker->activeSelf() && Modules::scorePlayer < 600.0f) fx.frames(1);
  // The loop also ends at 600 points, so this check tells a passed marker from a run that merely
  // reached the bound.
  EXPECT_FALSE(display.marker->activeSelf());
  ASSERT_EQ(display.effects->childCount(), 1);
  EXPECT_EQ(display.effectText(0), "HIGH SCORE");
  fx.frames(61);
  EXPECT_EQ(display.effects->childCount(), 0) << "an effect lasts a second";
}

TEST(TrackMarker, FriendsArePassedOneAfterAnother) {
  TrackFixture fx;
  Display display(fx);
  fx.generator().ResetTerrain();
  // The last entry is the next target.
  Modules::fbHighScore = {300.0f, 200.0f, 100.0f};
  // The three lists run in parallel, so ann's 100 points stand at the back of each, followed
  // towards the front by bo's 200 and carla's 300.
  Modules::fbNameEnemy = {"carla", "bo", "ann"};
  Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
  Modules::totalScoreNow = 100.0f;
  display.name->setText("ANN");
  Modules::statusGame = StatusGame::play;
  std::vector<std::string> shown, effects;
  while (display.marker->activeSelf() && Modules::scorePlayer < 400.0f) {
    if (shown.empty() || shown.back() != display.name->text()) shown.push_back(display.name->text());
    // The count before the frame is also the index of an effect added at the end during it.
    const int before = display.effects->childCount();
    fx.frames(1);
    if (display.effects->childCount() > before) effects.push_back(display.effectText(before));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ANN", "BO", "CARLA"}));
  EXPECT_EQ(effects, shown) << "each friend passed shows an effect with their name";
  EXPECT_FALSE(display.marker->activeSelf());
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
}

TEST(TrackMarker, TwoTargetsPassedTogetherShowOneEffectButBothGo) {
  TrackFixture fx;
  Display display(fx);
  fx.generator().ResetTerrain();
  Modules::fbHighScore = {101.0f, 100.0f};
  Modules::fbNameEnemy = {"b", "a"};
  Modules::fbAvatarEnemy = {"Null", "Null"};
  Modules::totalScoreNow = 100.0f;
  fx.generator().oldTimeEffect = -10.0f;
  Modules::scorePlayer = 150.0f;
  Modules::statusGame = StatusGame::play;
  // Both scores, 100 and 101, already lie below 150, so both targets go within these two frames,
  // and the second adds no effect of its own.
  fx.frames(2);
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_FALSE(display.marker->activeSelf());
  EXPECT_EQ(display.effects->childCount(), 1);
}

}  // namespace
