// One-shot sounds through the pool of players, heard by the state dump's list of sounds.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/audio/audio.h"
#include "tests/support/test_app.h"

namespace {

// Plays one-shot and looping sounds through Modules and reads back what was started from the app's
// state dump. SetUp fills the static audioSource list with three players on one object; TearDown
// clears it, because the hub's values outlive a test while the players belong to this fixture's
// world. Tests place each call in game time with at(), since the coin pitch depends on the time
// since the last coin.
class CoinSounds : public ::testing::Test {
 protected:
  eng::testing::TestApp t;
  eng::AudioClipRef coin = std::make_shared<eng::AudioClip>("EatCoin", 8000, 1, std::vector<std::int16_t>(400, 1000));
  eng::AudioClipRef button = std::make_shared<eng::AudioClip>("ButtonClick", 8000, 1, std::vector<std::int16_t>(80, 1000));

  void SetUp() override {
    Modules::ResetAllValues();
    eng::GameObject* pool = t.world().createObject("AudioPool");
    for (int i = 0; i < 3; ++i) Modules::audioSource.emplace_back(pool->addComponent<eng::AudioSource>());
  }
  void TearDown() override { Modules::ResetAllValues(); }

  // Runs frames until the game clock reads `seconds`.
  void at(double seconds) {
    while (eng::Time::time() + 1e-6 < seconds) t.frames(1);
  }
  std::vector<float> pitchesHeard() {
    std::string error;
    // The list still holds sounds that have ended: the 0.05 s coin from 10.0 is counted after the
    // one at 11.0.
    const auto sounds = t.app().dump().lookup(t.world(), "sounds", error);
    std::vector<float> out;
    for (const auto& s : *sounds)
      if (s["clip"] == "EatCoin") out.push_back(s["pitch"].get<float>());
    return out;
  }
};

TEST_F(CoinSounds, AStreamOfCoinsRisesInPitchAndStartsAgainAfterAPause) {
  // Each 0.2 s gap adds 0.04 to the pitch, and the 0.6 s gap before 11.0 drops it back to 0.75.
  for (double when : {10.0, 10.2, 10.4, 11.0}) {
    at(when);
    Modules::PlayAudioClipFree(coin, true);
  }
  const std::vector<float> heard = pitchesHeard();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_NEAR(heard[0], 0.75f, 1e-4f);
  EXPECT_NEAR(heard[1], 0.79f, 1e-4f);
  EXPECT_NEAR(heard[2], 0.83f, 1e-4f);
  EXPECT_NEAR(heard[3], 0.75f, 1e-4f);
}

TEST_F(CoinSounds, TheClimbStopsAtTheTopPitch) {
  // 0.75 plus five steps of 0.04 reaches 0.95 at the sixth coin; the last four must stay there.
  for (int i = 0; i < 10; ++i) {
    at(5.0 + 0.2 * i);
    Modules::PlayAudioClipFree(coin, true);
  }
  EXPECT_NEAR(pitchesHeard().back(), 0.95f, 1e-4f);
}

TEST_F(CoinSounds, ASecondCoinWithinATenthOfASecondIsSilent) {
  at(3.0);
  Modules::PlayAudioClipFree(coin, true);
  t.frames(3);  // 0.05 s
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_EQ(pitchesHeard().size(), 1u);
}

TEST_F(CoinSounds, WithEffectsOffNothingPlaysAndThePitchStays) {
  Modules::volumeAction = 0;
  at(2.0);
  Modules::PlayAudioClipFree(coin, true);
  Modules::PlayAudioClipFree(button);
  EXPECT_TRUE(pitchesHeard().empty());
  EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
  EXPECT_EQ(Modules::oldTime, 0.0f);
}

TEST_F(CoinSounds, ABusyPoolCutsOffItsFirstPlayerAndAnEmptyPoolIsSilent) {
  // No frame runs between these calls, so three coins still hold all the players when the fourth
  // comes.
  for (int i = 0; i < 4; ++i) Modules::PlayAudioClipFree(coin);
  EXPECT_EQ(Modules::audioSource[0]->clip, coin);
  EXPECT_TRUE(Modules::audioSource[2]->isPlaying());
  Modules::audioSource.clear();
  Modules::PlayAudioClipFree(button);  // no players: nothing, and no crash
  Modules::PlayAudioClipFree(nullptr);
}

TEST_F(CoinSounds, MusicLoopsOnTheObjectsOwnPlayerAtTheMusicVolume) {
  eng::GameObject* camera = t.world().createObject("MainCamera");
  Modules::volumeBackground = 0;
  Modules::PlayAudioClipLoop(coin, camera);
  auto* player = camera->getComponent<eng::AudioSource>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->loop);
  EXPECT_EQ(player->volume, 0.0f);
  EXPECT_TRUE(player->isPlaying());
  // A second call reuses the camera's player, so two tunes cannot overlap.
  Modules::PlayAudioClipLoop(button, camera);
  std::vector<eng::AudioSource*> players;
  camera->getComponents(players);
  EXPECT_EQ(players.size(), 1u);
}

}  // namespace
