// Clips named in content: found in the content's sounds folder, refused with the clip's name when
// missing, and turned into silence (said once in the log) when their file is broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

using audio_test::fixtures;

TEST(ClipLoading, AClipFieldNamesASoundOfTheContent) {
  eng::World world;
  eng::Content content(fixtures());
  content.loadScene(world, "Player");
  auto* music = world.find("Music")->getComponent<eng::AudioSource>();
  ASSERT_TRUE(music->clip);
  EXPECT_EQ(music->clip->name(), "Tone");
  EXPECT_EQ(music->clip->sampleRate(), 8000);
  EXPECT_EQ(music->clip->frameCount(), 4000u);
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  EXPECT_FALSE(world.find("Silent")->getComponent<eng::AudioSource>()->clip);

  // Clips are shared: a clone and a second lookup hold the very same samples.
  eng::GameObject* copy = world.instantiateLocal(*world.find("Music"), nullptr);
  EXPECT_EQ(copy->getComponent<eng::AudioSource>()->clip, music->clip);
  EXPECT_EQ(eng::findClip("Tone"), music->clip);
}

TEST(ClipLoading, AnUnusableClipNameStopsTheLoadNamingFileFieldAndClip) {
  struct Case {
    const char* scene;
    const char* message;
  };
  for (const Case& c : {Case{"UnknownClip", "no sound \"NoSuchSound\""},
                        // Content names sounds; it cannot reach files outside the sound folders.
                        Case{"PathClip", "\"../scenes/Empty\" is not a sound name"}}) {
    eng::World world;
    eng::Content content(fixtures());
    try {
      content.loadScene(world, c.scene);
      ADD_FAILURE() << c.scene << " loaded";
    } catch (const eng::ContentError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(std::string("scenes/") + c.scene + ".json"), std::string::npos) << text;
      EXPECT_NE(text.find("clip"), std::string::npos) << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
  }
}

TEST(ClipLoading, OggMusicIsDecoded) {
  eng::Content content(fixtures());
  const eng::AudioClipRef chime = eng::findClip("Chime");
  ASSERT_TRUE(chime);
  EXPECT_EQ(chime->sampleRate(), 22050);
  EXPECT_EQ(chime->channels(), 2);
  EXPECT_NEAR(chime->duration(), 0.3, 0.01);
  int loudest = 0;
  for (std::int16_t s : chime->samples()) loudest = std::max(loudest, std::abs(int(s)));
  EXPECT_GT(loudest, 8000);  // about half of full scale
}

TEST(ClipLoading, ABrokenFileIsNamedOnceAndPlaysAsSilence) {
  eng::Content content(fixtures());
  for (const char* file : {"Broken.wav", "Broken.ogg"}) {
    const std::string path = std::string(fixtures()) + "/sounds/" + file;
    ::testing::internal::CaptureStderr();
    const eng::AudioClipRef clip = eng::loadClipFile(path, "Broken");
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(clip) << file;
    EXPECT_EQ(clip->name(), "Broken");
    EXPECT_EQ(clip->duration(), 0.0);
    EXPECT_EQ(audio_test::linesWith(log, path), 1) << log;
  }
  // Through the library the broken file is read, and reported, only the first time.
  ::testing::internal::CaptureStderr();
  const eng::AudioClipRef first = eng::findClip("Broken");
  const eng::AudioClipRef again = eng::findClip("Broken");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, again);
  EXPECT_EQ(audio_test::linesWith(log, "Broken.wav"), 1) << log;
}

}  // namespace
