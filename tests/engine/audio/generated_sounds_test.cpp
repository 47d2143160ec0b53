// The sounds the build made from content/sounds/recipes.json: every one is found by name, reads
// back in the engine, lasts as its recipe says, and is neither silent nor clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/clip_library.h"
#include "engine/content/content.h"
#include "tools/sounds/recipe.h"

namespace {

TEST(GeneratedSounds, EveryRecipeBecameAClipTheGameCanPlay) {
  std::ifstream in(VELLORAN_CONTENT_DIR "/sounds/recipes.json");
  ASSERT_TRUE(in);
  const soundgen::RecipeBook book = soundgen::parseRecipes(nlohmann::json::parse(in));
  eng::Content content(VELLORAN_CONTENT_DIR);
  for (const char* name : {"ButtonClick", "EatCoin", "Jump", "Crash", "BackgroundMusic"})
    EXPECT_TRUE(std::any_of(book.sounds.begin(), book.sounds.end(), [&](auto& s) { return s.name == name; })) << name;

  for (const auto& recipe : book.sounds) {
    ::testing::internal::CaptureStderr();
    const eng::AudioClipRef clip = eng::findClip(recipe.name);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(clip) << recipe.name << " was not found in " << VELLORAN_GENERATED_SOUNDS_DIR;
    EXPECT_EQ(log, "") << recipe.name;
    EXPECT_EQ(clip->sampleRate(), book.sampleRate) << recipe.name;
    EXPECT_NEAR(clip->duration(), recipe.length, 1.0 / book.sampleRate) << recipe.name;
    int peak = 0;
    for (std::int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 8) << recipe.name << " is nearly silent";
    EXPECT_LT(peak, 32767) << recipe.name << " reaches full scale";
  }
}

}  // namespace
