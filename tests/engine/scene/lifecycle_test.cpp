// The order of a behaviour's call points, driven through the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "tests/support/test_app.h"

namespace {

// Shared by all Recorders, so a test that reads it clears it first, after the setup whose calls it
// does not want to count.
std::vector<std::string> gLog;

class Recorder : public eng::Behaviour {
 public:
  int setByCreator = 0;
  // -1 means that start has not run; 0 means that it ran and found setByCreator untouched.
  int seenAtStart = -1;
  void awake() override { gLog.push_back("awake"); }
  void start() override {
    seenAtStart = setByCreator;
    gLog.push_back("start");
  }
  void update() override { gLog.push_back("update"); }
  void fixedUpdate() override { gLog.push_back("fixed"); }
  void onEnable() override { gLog.push_back("enable"); }
  void onDisable() override { gLog.push_back("disable"); }
  void onDestroy() override { gLog.push_back("destroy"); }
};

// Stands in for the physics step: creates an object from inside the fixed-step phase, as a
// contact callback does.
class SpawnInFixedStep : public eng::System {
 public:
  // Not owned; the test sets it before handing the system to the app, because fixedStep uses it
  // unchecked.
  eng::World* world = nullptr;
  bool spawned = false;
  eng::Ref<eng::GameObject> object;
  void fixedStep() override {
    // The step runs many times but only one object is wanted, so the log holds a single "start" to
    // look for.
    if (spawned) return;
    spawned = true;
    object = world->createObject("spawned");
    auto* r = object->addComponent<Recorder>();
    // Set after addComponent has returned, so awake has already run without it; start must come
    // later to see the 42.
    r->setByCreator = 42;
    gLog.push_back("created");
  }
};

// The first n entries, or fewer if the log is shorter; a short log then fails the comparison
// instead of being read past its end.
std::vector<std::string> trimmed(std::size_t n) {
  return {gLog.begin(), gLog.begin() + std::ptrdiff_t(std::min(n, gLog.size()))};
}

TEST(Lifecycle, StartRunsAfterTheCreatorAndBeforeTheFirstStep) {
  eng::testing::TestApp t;
  gLog.clear();
  eng::GameObject* o = t.world().createObject("o");
  auto* r = o->addComponent<Recorder>();
  r->setByCreator = 7;  // after awake, before start
  t.frames(2);
  EXPECT_EQ(r->seenAtStart, 7);
  ASSERT_GE(gLog.size(), 3u);
  // Only the first three are compared, because the updates and fixed steps of the two frames
  // follow them.
  EXPECT_EQ(trimmed(3), (std::vector<std::string>{"awake", "enable", "start"}));
}

TEST(Lifecycle, StartOfAnObjectCreatedInTheFixedStepSeesItsFields) {
  eng::testing::TestApp t;
  auto spawner = std::make_unique<SpawnInFixedStep>();
  spawner->world = &t.world();
  // The app takes ownership on the next line, so this plain pointer is good only as long as the
  // app keeps the system.
  SpawnInFixedStep* s = spawner.get();
  t.app().addSystem(std::move(spawner));
  gLog.clear();
  t.frames(3);
  ASSERT_TRUE(s->object);
  auto* r = s->object->getComponent<Recorder>();
  EXPECT_EQ(r->seenAtStart, 42);
  // Created during a fixed step: awake and enable at once, start before anything else of its own.
  auto it = std::find(gLog.begin(), gLog.end(), "start");
  ASSERT_NE(it, gLog.end());
  // Counts only what was logged before "start": neither an update nor a fixed step may reach the
  // object earlier.
  EXPECT_EQ(std::count(gLog.begin(), it, "update"), 0);
  EXPECT_EQ(std::count(gLog.begin(), it, "fixed"), 0);
}

TEST(Lifecycle, HidingAnAncestorDisablesAndShowingEnablesAgain) {
  eng::testing::TestApp t;
  eng::GameObject* parent = t.world().createObject("parent");
  eng::GameObject* child = t.world().createObject("child", parent);
  child->addComponent<Recorder>();
  // Lets awake and start happen before the log is cleared, so one found later would be a second
  // call.
  t.frames(1);
  gLog.clear();
  parent->setActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is hidden only through its parent, which is why showing
  // the parent is enough to bring it back.
  EXPECT_TRUE(child->activeSelf());
  t.frames(2);
  parent->setActive(true);
  t.frames(1);
  // No updates while hidden; no second awake or start when shown again.
  EXPECT_EQ(trimmed(2), (std::vector<std::string>{"disable", "enable"}));
  // The one update belongs to the single frame after showing; the two hidden frames add none.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "update"), 1);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "awake"), 0);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "start"), 0);
}

TEST(Lifecycle, AHiddenObjectWakesOnlyWhenFirstShown) {
  eng::testing::TestApp t;
  eng::GameObject* o = t.world().createObject("o");
  // Hidden before the behaviour is added, since on a visible object addComponent would wake it at
  // once.
  o->setActive(false);
  auto* r = o->addComponent<Recorder>();
  gLog.clear();
  t.frames(2);
  EXPECT_TRUE(gLog.empty());
  o->setActive(true);
  EXPECT_EQ(trimmed(2), (std::vector<std::string>{"awake", "enable"}));
  t.frames(1);
  // 0 instead of -1 shows that start has run by now.
  EXPECT_EQ(r->seenAtStart, 0);
}

TEST(Lifecycle, ADisabledBehaviourGetsNoStepsButKeepsItsMethods) {
  eng::testing::TestApp t;
  eng::GameObject* o = t.world().createObject("o");
  auto* r = o->addComponent<Recorder>();
  // The behaviour was awake and enabled already, so the log is cleared after this to drop those
  // calls and the disable.
  r->setEnabled(false);
  gLog.clear();
  t.frames(3);
  EXPECT_TRUE(std::find(gLog.begin(), gLog.end(), "update") == gLog.end());
  EXPECT_TRUE(std::find(gLog.begin(), gLog.end(), "start") == gLog.end());
  r->setEnabled(true);
  t.frames(1);
  // The start held back while it was disabled now runs, within one frame of enabling.
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "start"), gLog.end());
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "update"), gLog.end());
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotUpdates) {
  eng::testing::TestApp t;
  t.world().createObject("o")->addComponent<Recorder>();
  // Gets start out of the way while time still runs.
  t.frames(1);
  eng::Time::setTimeScale(0.0f);
  gLog.clear();
  t.frames(30);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "fixed"), 0);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "update"), 30);
  // The scale is set through a static call and not on this test's app, so it is put back to 1
  // before going on.
  eng::Time::setTimeScale(1.0f);
  gLog.clear();
  t.frames(30);  // half a second of 0.02 s steps
  // 0.5 s / 0.02 s = 25 steps; one more or less is allowed for time left over between frames.
  EXPECT_NEAR(double(std::count(gLog.begin(), gLog.end(), "fixed")), 25.0, 1.0);
}

TEST(Lifecycle, DestroyDisablesThenDestroysAndTheObjectIsGoneAtOnce) {
  eng::testing::TestApp t;
  eng::GameObject* o = t.world().createObject("doomed");
  o->addComponent<Recorder>();
  // Both references are taken while the object lives, to see them turn empty once it is destroyed.
  eng::Ref<eng::GameObject> ref(o);
  eng::Ref<Recorder> behaviour(o->getComponent<Recorder>());
  t.frames(1);
  gLog.clear();
  t.world().destroy(o);
  // No frame has run since destroy, so both calls must have been made inside it, disable first.
  EXPECT_EQ(gLog, (std::vector<std::string>{"disable", "destroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(behaviour);
  EXPECT_EQ(t.world().find("doomed"), nullptr);
  gLog.clear();
  // More frames must bring no late calls from the destroyed behaviour.
  t.frames(2);
  EXPECT_TRUE(gLog.empty());
}

TEST(Lifecycle, TimedDestroyWaitsForGameTime) {
  eng::testing::TestApp t;
  eng::Ref<eng::GameObject> o(t.world().createObject("later"));
  t.world().destroy(o.get(), 0.5f);
  // 0.4 s is short of the 0.5 s delay; the next 0.2 s bring the total to 0.6 s and past it.
  t.seconds(0.4f);
  EXPECT_TRUE(o);
  t.seconds(0.2f);
  EXPECT_FALSE(o);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
  eng::testing::TestApp t;
  eng::GameObject* o = t.world().createObject("keeper");
  auto* r = o->addComponent<Recorder>();
  t.frames(1);
  // Given a behaviour instead of an object, destroy removes just that one.
  t.world().destroy(r);
  EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
  EXPECT_TRUE(o->alive());
  // One more frame runs the loop over an object whose behaviour is gone.
  t.frames(1);
}

}  // namespace
