// Transforms, finding by name, cloning with remapped references and named messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "tests/support/test_app.h"

namespace {

using eng::GameObject;
using eng::Ref;

// A behaviour with one field of each kind that cloning has to treat differently: object
// references, a reference to another component, a list of references and plain values. Its two
// methods are the targets of the message tests.
class Linker : public eng::Behaviour {
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Linker> peer;
  std::vector<Ref<GameObject>> list;
  int number = 0;
  // Left out of the registration below, so a clone gets the initial 0 and not the original's
  // value.
  int runtimeOnly = 0;
  std::string lastMessage;
  void Hello(std::string text) { lastMessage = text; }
  // Adds rather than assigns, so a message delivered twice would show: 3 sent once gives 3, sent
  // twice gives 6.
  void Count(int n) { number += n; }
};

}  // namespace

// The strings given here are the names sendMessage looks methods up by, and the listed fields are
// the ones the clone test expects to be carried over. A field missing from the list does not
// travel.
ENG_REGISTER(Linker) {
  c.field("inside", &Linker::inside)
      .field("outside", &Linker::outside)
      .field("peer", &Linker::peer)
      .field("list", &Linker::list)
      .field("number", &Linker::number)
      .method("Hello", &Linker::Hello)
      .method("Count", &Linker::Count);
}

namespace {

// The tolerance absorbs the rounding of rotations and scaled positions, which rarely come back bit
// for bit.
void expectVec(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerAnglesApplyZThenXThenYAndReadBackInZeroTo360) {
  struct Case {
    glm::vec3 set, readBack;
  };
  // Angles read back in the range from 0 up to 360, whatever was set: -90 returns as -90 + 360 =
  // 270, and 370 as 370 - 360 = 10.
  const Case cases[] = {
      {{0, 90, 0}, {0, 90, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-20, 0, 0}, {340, 0, 0}},
      {{0, 370, 0}, {0, 10, 0}},
  };
  eng::testing::TestApp t;
  GameObject* o = t.world().createObject("o");
  // One object serves all cases, so each call must replace the whole rotation and not add to the
  // one before.
  for (const auto& c : cases) {
    o->transform().setLocalEulerAngles(c.set);
    expectVec(o->transform().localEulerAngles(), c.readBack);
  }
  // Yaw 90 turns the forward axis (+z) to +x in the left-handed frame.
  o->transform().setLocalEulerAngles({0, 90, 0});
  expectVec(o->transform().forward(), {1, 0, 0});
  // z is applied first: a roll then a yaw keeps forward where the yaw alone puts it.
  o->transform().setLocalEulerAngles({0, 90, 45});
  expectVec(o->transform().forward(), {1, 0, 0});
}

TEST(Transform, ParentingWithAndWithoutKeepingWorldPlacement) {
  eng::testing::TestApp t;
  GameObject* parent = t.world().createObject("parent");
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalScale({2, 2, 2});
  GameObject* a = t.world().createObject("a");
  a->transform().setLocalPosition({1, 1, 1});
  // With true the world placement stays and the local one is worked out anew: x is (1 - 10) / 2 =
  // -4.5, y and z are 1 / 2 = 0.5.
  a->setParent(parent, true);
  expectVec(a->transform().position(), {1, 1, 1});
  expectVec(a->transform().localPosition(), {-4.5f, 0.5f, 0.5f});

  GameObject* b = t.world().createObject("b");
  b->transform().setLocalPosition({1, 1, 1});
  // With false the local numbers stay and the object moves in the world: x becomes 10 + 2 * 1 =
  // 12, y and z become 2 * 1 = 2.
  b->setParent(parent, false);
  expectVec(b->transform().localPosition(), {1, 1, 1});
  expectVec(b->transform().position(), {12, 2, 2});

  // A world point in the child's frame counts the scale.
  expectVec(b->transform().inverseTransformPoint({14, 2, 2}), {1, 0, 0});
  // The child's world position has already been read, so a stale cached value would fail here. It
  // must now be 0 + 2 * 1 = 2 on each axis.
  parent->transform().setLocalPosition({0, 0, 0});
  expectVec(b->transform().position(), {2, 2, 2});
}

TEST(Find, ChildDescendantAndGlobal) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  GameObject* root = w.createObject("root");
  GameObject* a = w.createObject("a", root);
  // The inner call makes "a1" under "a" first, so this "x" lies three levels below the root object
  // while the later one lies two. A breadth-first search would find the other one.
  GameObject* deep = w.createObject("x", w.createObject("a1", a));
  GameObject* b = w.createObject("b", root);
  GameObject* shallowLater = w.createObject("x", b);
  // Depth first: the whole branch of "a" comes before its sibling "b".
  EXPECT_EQ(root->findDescendant("x"), deep);
  // findChild looks at direct children alone, so both deeper objects named "x" stay out of its
  // reach.
  EXPECT_EQ(root->findChild("x"), nullptr);
  EXPECT_EQ(b->findChild("x"), shallowLater);
  EXPECT_EQ(w.find("x"), deep);
  // Only "a" is switched off, yet "deep" below it drops out of the global search, which then moves
  // on to the "x" under "b".
  a->setActive(false);
  EXPECT_EQ(w.find("x"), shallowLater);
  EXPECT_EQ(w.find("root/b/x"), shallowLater);
  // findPath still reaches an object under an inactive parent, whereas find returns null for the
  // very same path.
  EXPECT_EQ(w.findPath("root/a/a1/x"), deep);
  EXPECT_EQ(w.find("root/a/a1/x"), nullptr);
}

TEST(Clone, RemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  GameObject* outsider = w.createObject("outsider");
  GameObject* original = w.createObject("Chunk");
  GameObject* part = w.createObject("Part", original);
  GameObject* hidden = w.createObject("Hidden", original);
  hidden->setActive(false);
  auto* link = original->addComponent<Linker>();
  // A second Linker on the child lets `peer` test that component references are remapped as well
  // as object references.
  auto* partLink = part->addComponent<Linker>();
  link->inside = part;
  link->outside = outsider;
  link->peer = partLink;
  // One inside and one outside entry, so each element has to be decided on its own and the order
  // has to survive.
  link->list = {Ref<GameObject>(part), Ref<GameObject>(outsider)};
  link->number = 5;
  link->runtimeOnly = 9;

  // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
  GameObject* copy = w.instantiate(*original, {0, 0, 30}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy->name(), "Chunk(Clone)");
  EXPECT_EQ(copy->childCount(), 2);
  EXPECT_FALSE(copy->findChild("Hidden")->activeSelf());
  auto* copied = copy->getComponent<Linker>();
  // The clone must own a separate component, or the checks below would just be reading the
  // original.
  ASSERT_NE(copied, link);
  EXPECT_EQ(copied->inside.get(), copy->findChild("Part"));
  EXPECT_EQ(copied->outside.get(), outsider);
  EXPECT_EQ(copied->peer.get(), copy->findChild("Part")->getComponent<Linker>());
  EXPECT_EQ(copied->list[0].get(), copy->findChild("Part"));
  EXPECT_EQ(copied->list[1].get(), outsider);
  EXPECT_EQ(copied->number, 5);
  // Only authored fields travel; run-time state starts fresh.
  EXPECT_EQ(copied->runtimeOnly, 0);
  // The original still drives its own part.
  EXPECT_EQ(link->inside.get(), part);
  expectVec(copy->transform().position(), {0, 0, 30});
}

TEST(Clone, UnderAParentThePositionIsLocal) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  GameObject* panel = w.createObject("panel");
  panel->transform().setLocalPosition({100, 0, 0});
  GameObject* row = w.createObject("row");
  // The position is taken in the panel's frame, so the world x is 100 - 490 = -390.
  GameObject* copy = w.instantiate(*row, {-490, 60, 0}, glm::quat(1, 0, 0, 0), panel);
  expectVec(copy->transform().localPosition(), {-490, 60, 0});
  expectVec(copy->transform().position(), {-390, 60, 0});
}

TEST(Message, ReachesEveryBehaviourWithTheMethod) {
  eng::testing::TestApp t;
  GameObject* o = t.world().createObject("camera");
  auto* a = o->addComponent<Linker>();
  // Two components of the same type on one object: delivery must not stop at the first.
  auto* b = o->addComponent<Linker>();
  EXPECT_TRUE(o->sendMessage("Hello", std::string("002")));
  EXPECT_EQ(a->lastMessage, "002");
  EXPECT_EQ(b->lastMessage, "002");
  EXPECT_TRUE(o->sendMessage("Count", 3));
  EXPECT_EQ(a->number, 3);
  // The result tells whether the message found a taker, so an unknown name gives false.
  EXPECT_FALSE(o->sendMessage("NoSuchMethod"));
}

TEST(Message, AFloatBeyondAnIntReachesAnIntMethodAtTheEndOfTheRange) {
  eng::testing::TestApp t;
  struct Case {
    float sent;
    int received;
  };
  // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Values outside the int range stop
  // at its ends and NaN becomes 0, because a plain C++ cast of such floats is undefined.
  for (const Case c : {Case{2.9f, 2}, Case{-2.9f, -2}, Case{1e20f, std::numeric_limits<int>::max()},
                       Case{-1e20f, std::numeric_limits<int>::min()}, Case{std::nanf(""), 0}}) {
    // Count adds to `number`, so each case needs a new counter starting at 0. A shared one would
    // carry the earlier results into the next sum.
    auto* counter = t.world().createObject("counter")->addComponent<Linker>();
    EXPECT_TRUE(counter->gameObject().sendMessage("Count", c.sent));
    EXPECT_EQ(counter->number, c.received) << c.sent;
  }
}

TEST(Refs, ReadAbsentAfterDestroyEvenWhenTheSlotIsReused) {
  eng::testing::TestApp t;
  Ref<GameObject> first(t.world().createObject("first"));
  t.world().destroy(first.get());
  // A whole frame passes before the next object is created, so a removal put off until the frame's
  // end is over by then.
  t.frames(1);
  GameObject* second = t.world().createObject("second");
  // A reference holding no more than a slot index would now find `second` if that took the freed
  // place.
  EXPECT_FALSE(first);
  EXPECT_TRUE(Ref<GameObject>(second));
}

}  // namespace
