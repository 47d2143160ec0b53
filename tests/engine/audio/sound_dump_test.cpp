// The "sounds" section of the state dump: the last 16 sounds started, oldest first.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/test_app.h"

namespace {

eng::Json lookup(eng::testing::TestApp& t, std::string_view path) {
  std::string error;
  const auto value = t.app().dump().lookup(t.world(), path, error);
  EXPECT_TRUE(value) << error;
  return value ? *value : eng::Json();
}

TEST(SoundDump, ListsTheLastSixteenSoundsOldestFirst) {
  eng::testing::TestApp t{audio_test::fixtures(), "Empty"};
  const eng::AudioClipRef tone = eng::findClip("Tone");
  const eng::AudioClipRef chime = eng::findClip("Chime");
  for (int i = 0; i < 20; ++i) {
    eng::playSound(i % 2 ? chime : tone, 0.75f + 0.01f * float(i), 0.5f);
    t.frames(1);
  }
  const eng::Json sounds = lookup(t, "sounds");
  ASSERT_EQ(sounds.size(), 16u);
  for (int k = 0; k < 16; ++k) {
    const int i = k + 4;  // the first four have been pushed out
    EXPECT_EQ(sounds[k]["clip"], i % 2 ? "Chime" : "Tone") << k;
    EXPECT_NEAR(sounds[k]["pitch"].get<double>(), 0.75 + 0.01 * i, 1e-4) << k;
    EXPECT_NEAR(sounds[k]["gain"].get<double>(), 0.5, 1e-4) << k;
    EXPECT_EQ(sounds[k]["loop"], false) << k;
  }
  // Played sounds stay listed after they end; the dump is what was started.
  t.seconds(2.0f);
  EXPECT_EQ(lookup(t, "sounds.15.clip"), "Chime");
}

TEST(SoundDump, ShowsTheMusicAScenePlaysOnLoad) {
  eng::testing::TestApp t{audio_test::fixtures(), "Player"};
  t.frames(1);
  EXPECT_EQ(lookup(t, "sounds"), eng::Json::parse(R"([{"clip": "Tone", "pitch": 1.0, "gain": 0.5, "loop": true}])"));
  EXPECT_EQ(t.app().dump().full(t.world())["sounds"].size(), 1u);
}

}  // namespace
