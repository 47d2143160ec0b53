// A pause must never leave the game frozen: a countdown whose number cannot count (a broken
// template), or a pause dialog without its countdown, lets the run go on at once.
#include <gtest/gtest.h>

#include "core/dialogs/message_pause_game.h"
#include "core/dialogs/message_time_count.h"
#include "core/hub/modules.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "tests/support/test_app.h"

namespace {

class PauseResume : public ::testing::Test {
 protected:
  void SetUp() override { Modules::ResetAllValues(); }
  void TearDown() override {
    eng::Time::setTimeScale(1.0f);
    Modules::ResetAllValues();
  }
  eng::testing::TestApp t;
};

TEST_F(PauseResume, ACountdownWithoutACountingNumberResumesAtOnce) {
  eng::World& w = t.world();
  eng::GameObject* countdown = w.createObject("Countdown");
  auto* count = countdown->addComponent<MessageTimeCount>();
  // A number template without UpdateCountTime: nothing would ever start the clock again.
  eng::GameObject* number = w.createObject("PlainNumber");
  number->addComponent<eng::Label>();
  for (const eng::Template& shown : {eng::Template{}, eng::Template{number, "PlainNumber"}}) {
    countdown->setActive(true);
    eng::Time::setTimeScale(0.0f);
    count->effectTimeShow = shown;
    count->StartCount();
    t.frames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(countdown->activeSelf());
    EXPECT_EQ(countdown->childCount(), 0);
  }
}

TEST_F(PauseResume, APauseWithoutItsCountdownResumesOnClose) {
  eng::GameObject* dialog = t.world().createObject("Pause");
  auto* pause = dialog->addComponent<MessagePauseGame>();
  pause->ShowMessageBox();
  t.frames(2);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  pause->ButtonCloseClick();
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FALSE(dialog->activeSelf());
}

}  // namespace
