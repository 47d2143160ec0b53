// Clips key widget properties: a fade, a bar filling, a colour change and a slide, all at once.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/picture.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

TEST(Animation, AClipKeysAlphaFillColourAndAnchoredPosition) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Fade");
  eng::GameObject* panel = t.world().findPath("Canvas/Panel");
  ASSERT_TRUE(t.world().findPath("Canvas")->getComponent<eng::ClipPlayer>()->play("Open"));
  t.seconds(0.5f);
  EXPECT_NEAR(panel->getComponent<eng::AlphaGroup>()->alpha(), 0.5f, 0.02f);
  EXPECT_NEAR(panel->getComponent<eng::Picture>()->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(panel->getComponent<eng::Picture>()->color().b, 0.5f, 0.02f);
  EXPECT_NEAR(panel->getComponent<eng::WidgetRect>()->anchoredPosition().y, -50.0f, 2.0f);
}

}  // namespace
