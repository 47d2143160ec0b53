// The icons the build drew from content/sprites/recipes.json: every one loads through the
// engine's sprite lookup, holds what its recipe paints, and a sprite of the content's own
// sprites/ folder is still chosen over a drawn one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/content/content.h"
#include "engine/ui/sprite.h"
#include "tools/icons/painter.h"
#include "tools/icons/recipe.h"

namespace {

icongen::RecipeBook gameRecipes() {
  std::ifstream in(VELLORAN_CONTENT_DIR "/sprites/recipes.json");
  EXPECT_TRUE(in);
  return icongen::parseRecipes(nlohmann::json::parse(in));
}

TEST(GeneratedIcons, EveryRecipeBecameASpriteTheGameCanShow) {
  const icongen::RecipeBook book = gameRecipes();
  for (const char* name : {"icons/hoverboard", "icons/sneaker", "icons/magnet", "icons/jetpack", "icons/xpoint",
                           "icons/hoverbike", "icons/coin", "icons/key", "icons/headStart", "icons/scoreBooster",
                           "icons/lock", "icons/mysteryBox"})
    EXPECT_TRUE(std::any_of(book.icons.begin(), book.icons.end(), [&](auto& i) { return i.name == name; })) << name;

  eng::Content content(VELLORAN_CONTENT_DIR);
  for (const icongen::IconRecipe& recipe : book.icons) {
    ::testing::internal::CaptureStderr();
    const auto sprite = eng::loadSprite(recipe.name);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(sprite) << recipe.name << " was not found in " << VELLORAN_GENERATED_SPRITES_DIR << "\n" << log;
    EXPECT_EQ(log, "") << recipe.name;
    ASSERT_EQ(sprite->pixelSize, glm::ivec2(book.size)) << recipe.name;
    // The file is what the recipe paints now: the build drew it again when the recipe changed.
    EXPECT_TRUE(sprite->image->pixels == icongen::paintIcon(recipe, book.size).pixels) << recipe.name;
  }
}

TEST(GeneratedIcons, TheContentsOwnSpriteComesBeforeADrawnOne) {
  eng::Content content(VELLORAN_TEST_DIR "/fixtures");  // has its own sprites/icons/coin.png, 4 x 2
  const auto own = eng::loadSprite("icons/coin");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->pixelSize, glm::ivec2(4, 2));
  const auto drawn = eng::loadSprite("icons/key");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->pixelSize, glm::ivec2(gameRecipes().size));
}

}  // namespace
