// Animators through the real frame loop: latched triggers, transitions at the end of clips,
// playing a state, the clock they run on, and what hiding and disabling do to them.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/engine/anim/anim_probes.h"

namespace {

using animtest::AnimGame;
using animtest::EventLog;
using eng::Animator;
using Pings = std::vector<int>;

float panelScale(AnimGame& g, const std::string& root = "Dialog") {
  return g.object(root + "/Panel").transform().localScale().x;
}

TEST(Animator, ALatchedTriggerMovesItOnceAndIsTaken) {
  AnimGame g("Dialogs");
  auto& a = g.component<Animator>("Dialog");
  auto& log = g.component<EventLog>("Dialog");
  g.frames(5);
  EXPECT_TRUE(a.isInState("Hidden"));

  a.setTrigger("TriOpen");
  EXPECT_TRUE(a.isTriggerSet("TriOpen"));
  g.frames(1);  // the trigger moves it in the frame it was set
  EXPECT_TRUE(a.isInState("Opening"));
  EXPECT_FALSE(a.isTriggerSet("TriOpen"));
  EXPECT_EQ(log.pings, Pings{100});
  g.frames(30);
  EXPECT_TRUE(a.isInState("Shown"));
  EXPECT_EQ(log.pings, (Pings{100, 101}));
  EXPECT_FLOAT_EQ(panelScale(g), 1.0f);

  // No transition leaves "Shown" on TriOpen: it stays set until one can take it.
  a.setTrigger("TriOpen");
  g.frames(10);
  EXPECT_TRUE(a.isInState("Shown"));
  EXPECT_TRUE(a.isTriggerSet("TriOpen"));
  a.setTrigger("TriClose");
  g.frames(16);
  // Closed, back in "Hidden", where the trigger still waiting opens it again at once.
  EXPECT_EQ(log.pings, (Pings{100, 101, 200, 100}));
  EXPECT_TRUE(a.isInState("Opening"));
  EXPECT_FALSE(a.isTriggerSet("TriOpen"));
}

TEST(Animator, AResetTriggerNeverFires) {
  AnimGame g("Dialogs");
  auto& a = g.component<Animator>("Dialog");
  a.setTrigger("TriOpen");
  a.resetTrigger("TriOpen");
  g.frames(10);
  EXPECT_TRUE(a.isInState("Hidden"));
  // An unknown trigger changes nothing.
  a.setTrigger("TriOpne");
  g.frames(1);
  EXPECT_TRUE(a.isInState("Hidden"));
}

TEST(Animator, ALongFrameRunsThroughStatesWithTheTimeLeft) {
  AnimGame g("Dialogs");
  auto& a = g.component<Animator>("Dialog");
  auto& log = g.component<EventLog>("Dialog");
  a.setTrigger("TriOpen");
  g.longFrame(2.0f);
  EXPECT_TRUE(a.isInState("Shown"));
  EXPECT_EQ(log.pings, (Pings{100, 101}));
  EXPECT_FLOAT_EQ(panelScale(g), 1.0f);
  a.setTrigger("TriClose");
  g.longFrame(0.3f);
  EXPECT_TRUE(a.isInState("Hidden"));
  EXPECT_FLOAT_EQ(panelScale(g), 0.0f);
}

TEST(Animator, PlayEntersAStateFromItsStart) {
  AnimGame g("Dialogs");
  auto& a = g.component<Animator>("Dialog");
  auto& log = g.component<EventLog>("Dialog");
  ASSERT_TRUE(a.play("Opening"));
  g.frames(15);
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-3f);
  ASSERT_TRUE(a.play("Opening"));
  g.frames(1);
  EXPECT_EQ(log.pings, (Pings{100, 100}));
  EXPECT_FALSE(a.play("Nowhere"));
  EXPECT_TRUE(a.isInState("Opening"));
}

TEST(Animator, AnUnscaledAnimatorRunsAndFiresWhileTheClockIsFrozen) {
  AnimGame g("Dialogs");
  auto& scaled = g.component<Animator>("CountScaled");
  auto& unscaled = g.component<Animator>("CountUnscaled");
  auto& scaledLog = g.component<EventLog>("CountScaled");
  auto& unscaledLog = g.component<EventLog>("CountUnscaled");
  g.setTimeScale(0.0f);
  g.frames(200);  // a third into the fourth pass of the one-second countdown
  EXPECT_EQ(unscaledLog.pings, (Pings{1, 1, 1}));
  EXPECT_TRUE(scaledLog.pings.empty());
  EXPECT_FLOAT_EQ(scaled.stateTime(), 0.0f);
  EXPECT_NEAR(unscaled.stateTime(), 1.0f / 3.0f, 1e-3f);
  // A scaled animator does not take a trigger while frozen either.
  auto& dialog = g.component<Animator>("Dialog");
  dialog.setTrigger("TriOpen");
  g.frames(5);
  EXPECT_TRUE(dialog.isInState("Hidden"));
  g.setTimeScale(1.0f);
  g.frames(1);
  EXPECT_TRUE(dialog.isInState("Opening"));
}

TEST(Animator, AnEventMayDestroyTheAnimatedObject) {
  AnimGame g("Empty");
  eng::World& w = g.t.world();
  g.setTimeScale(0.0f);
  for (float frame : {1.0f / 60.0f, 10.0f}) {
    SCOPED_TRACE(frame);
    EventLog::counted.clear();
    eng::Ref<eng::GameObject> number = w.instantiate(w.findTemplate("CountNumber"), glm::vec3(0.0f));
    for (int i = 0; i < 1000 && number; ++i) g.longFrame(frame);
    EXPECT_FALSE(number);
    EXPECT_EQ(EventLog::counted, (Pings{2, 1, 0}));
    g.frames(2);
  }
}

TEST(Animator, ShownAgainItStartsAfreshButDisablingKeepsItsPlace) {
  AnimGame g("Dialogs");
  auto& a = g.component<Animator>("Dialog");
  a.setTrigger("TriOpen");
  g.frames(40);
  ASSERT_TRUE(a.isInState("Shown"));

  // Disabled and enabled again by game code: same state, triggers kept.
  a.setEnabled(false);
  a.setTrigger("TriClose");
  g.frames(10);
  EXPECT_TRUE(a.isInState("Shown"));
  a.setEnabled(true);
  g.frames(1);
  EXPECT_TRUE(a.isInState("Closing"));

  // Hidden with its object and shown again: default state, no triggers.
  g.frames(20);
  a.setTrigger("TriOpen");
  g.object("Dialog").setActive(false);
  g.object("Dialog").setActive(true);
  EXPECT_TRUE(a.isInState("Hidden"));
  EXPECT_FALSE(a.isTriggerSet("TriOpen"));
  // The opener shows the dialog first and then sets the trigger, which then holds.
  a.setTrigger("TriOpen");
  g.frames(1);
  EXPECT_TRUE(a.isInState("Opening"));
}

TEST(Animator, ClonesAnimateTheirOwnChildren) {
  AnimGame g("Empty");
  eng::World& w = g.t.world();
  const eng::Template popup = w.findTemplate("Popup");
  eng::GameObject* first = w.instantiate(popup, glm::vec3(0.0f));
  eng::GameObject* second = w.instantiate(popup, glm::vec3(0.0f));
  first->getComponent<Animator>()->setTrigger("TriOpen");
  g.frames(15);
  EXPECT_NEAR(first->findChild("Panel")->transform().localScale().x, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(second->findChild("Panel")->transform().localScale().x, 1.0f);
  EXPECT_TRUE(second->getComponent<Animator>()->isInState("Hidden"));
  EXPECT_FLOAT_EQ(popup.root->findChild("Panel")->transform().localScale().x, 1.0f);
}

}  // namespace
