// A chunk's restart: what it collects, how it puts its content back at once or over several
// frames, and the decoration that follows the effect setting.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "runner/item_information.h"
#include "tests/support/test_app.h"
#include "track/terrain_information.h"

namespace {

struct Chunk {
  eng::testing::TestApp app;
  TerrainInformation* info = nullptr;
  std::vector<eng::GameObject*> insteads, displays;

  // A chunk with `insteadCount` instead objects and `displayCount` items, each authored at x = its index.
  Chunk(int insteadCount, int displayCount) {
    Modules::ResetAllValues();
    // In a run past the tutorial, where every item may show wherever it lies.
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    eng::World& w = app.world();
    eng::GameObject* root = w.createObject("Chunk");
    info = root->addComponent<TerrainInformation>();
    eng::GameObject* containInsteads = w.createObject("Insteads", root);
    eng::GameObject* coinDisplays = w.createObject("Coins", root);
    eng::GameObject* group = w.createObject("Group", coinDisplays);
    info->containInsteads = containInsteads;
    info->coinDisplays = coinDisplays;
    info->coinInsteads = w.createObject("CoinsInstead", root);
    for (int i = 0; i < insteadCount; ++i) {
      insteads.push_back(w.createObject("Instead", containInsteads));
      insteads.back()->transform().setLocalPosition({float(i), 0, 0});
    }
    for (int i = 0; i < displayCount; ++i) {
      displays.push_back(w.createObject("Coin", group));
      displays.back()->transform().setLocalPosition({float(i), 1, 0});
      displays.back()->addComponent<ItemInformation>();
    }
    info->GetStart();
  }

  // Everything moved away and flipped, as a pass over the chunk may leave it.
  void disturb() {
    for (auto* o : insteads) {
      o->transform().setLocalPosition({0, -50, 0});
      o->setActive(true);
    }
    for (auto* o : displays) {
      o->transform().setLocalPosition({0, -50, 0});
      o->setActive(false);
      o->getComponent<ItemInformation>()->startNow = false;
    }
  }

  int restored() const {
    int n = 0;
    for (auto* o : insteads) n += o->transform().localPosition().y > -50 && !o->activeSelf();
    for (auto* o : displays) n += o->transform().localPosition().y > -50 && o->activeSelf() && o->getComponent<ItemInformation>()->startNow;
    return n;
  }
};

TEST(TerrainInformation, CollectsDisplaysAndInsteadsWithTheirOrigins) {
  Chunk c(2, 3);
  ASSERT_EQ(c.info->listInsteads.size(), 2u);
  ASSERT_EQ(c.info->listDisplays.size(), 3u);
  ASSERT_EQ(c.info->listOriginPointDisplays.size(), 3u);
  EXPECT_EQ(c.info->listOriginPointDisplays[2], glm::vec3(2, 1, 0));
  EXPECT_EQ(c.info->listOriginPointInsteads[1], glm::vec3(1, 0, 0));

  // A further object that is an item counts itself; another counts its children; an empty group nothing.
  eng::World& w = c.app.world();
  eng::GameObject* item = w.createObject("Key", &c.info->gameObject());
  item->addComponent<ItemInformation>();
  eng::GameObject* holder = w.createObject("Holder", &c.info->gameObject());
  w.createObject("A", holder)->addComponent<ItemInformation>();
  w.createObject("B", holder);
  w.createObject("EmptyGroup", c.info->coinDisplays.get());
  c.info->listObjectChilds = {item, holder};
  c.info->GetStart();
  ASSERT_EQ(c.info->listDisplays.size(), 6u);
  EXPECT_EQ(c.info->listDisplays[3].get(), item);
  EXPECT_EQ(c.info->listDisplays[4]->name(), "A");
  EXPECT_EQ(c.info->listDisplays[5]->name(), "B");
}

TEST(TerrainInformation, AnImmediateRestartPutsEverythingBackAndReArmsTheItems) {
  Chunk c(4, 6);
  c.disturb();
  c.info->Restart(false);
  EXPECT_EQ(c.restored(), 10);
  EXPECT_FALSE(c.info->startReset);
}

TEST(TerrainInformation, ADeferredRestartHandlesTenObjectsAFrame) {
  Chunk c(25, 30);
  c.disturb();
  c.info->Restart(true);
  EXPECT_EQ(c.restored(), 0) << "nothing happens until the chunk's next frame";
  // Frame 3: the last 5 instead objects, the switch, displays 1 to 4. Frame 6: the last 6 and the end.
  const int expected[] = {10, 20, 29, 39, 49, 55};
  for (int frame = 0; frame < 6; ++frame) {
    c.app.frames(1);
    EXPECT_EQ(c.restored(), expected[frame]) << "after frame " << frame + 1;
    EXPECT_EQ(c.info->startReset, frame < 5) << "after frame " << frame + 1;
  }
  EXPECT_LE(TerrainInformation::mostRestoredInFrame, 10);
}

TEST(TerrainInformation, AnEmptyChunkEndsItsDeferredRestartInItsFirstFrame) {
  Chunk c(0, 0);
  c.info->Restart(true);
  c.app.frames(1);
  EXPECT_FALSE(c.info->startReset);
}

TEST(TerrainInformation, RestartingAgainBeginsWithTheFirstInsteadObject) {
  Chunk c(15, 5);
  c.disturb();
  c.info->Restart(true);
  c.app.frames(1);
  EXPECT_EQ(c.info->runReset, 10);
  c.disturb();
  c.info->Restart(true);
  EXPECT_EQ(c.info->runReset, 0);
  EXPECT_EQ(c.info->typeReset, 0);
  c.app.frames(1);
  EXPECT_EQ(c.restored(), 10);
  EXPECT_FALSE(c.insteads[0]->activeSelf());
  EXPECT_TRUE(c.insteads[10]->activeSelf());
}

TEST(TerrainInformation, SideDecorationFollowsTheEffectSettingAtPlacementOnly) {
  Chunk c(0, 0);
  eng::GameObject* sides = c.app.world().createObject("Sides", &c.info->gameObject());
  c.info->objectTwoSide = sides;
  for (int level : {0, 2, 1}) {
    Modules::reducedEffect = level;
    c.info->Restart(true);
    EXPECT_EQ(sides->activeSelf(), level != 2) << "effect level " << level;
  }
  Modules::reducedEffect = 2;
  c.app.frames(3);
  EXPECT_TRUE(sides->activeSelf()) << "a chunk already placed keeps its decoration";
}

}  // namespace
