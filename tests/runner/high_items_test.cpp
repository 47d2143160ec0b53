// The coin line laid at flight height: where each coin goes, the lane changes, the items beside
// the line, the pause when every coin is out, and everything hidden once the flight is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/high_items_controller.h"
#include "runner/item_information.h"
#include "tests/runner/barrier_test_world.h"

namespace {

using barrier_testing::ObstacleWorld;

struct RaisedLine {
  ObstacleWorld w;
  HighItemsController* line = nullptr;

  // A pool of `coins` raised coins and one raised item of each kind given.
  RaisedLine(int coins, std::vector<TypeItems> items, glm::vec2 lineLength, int percentItems) {
    eng::GameObject* pool = w.world().createObject("PoolOthers");
    line = pool->addComponent<HighItemsController>();
    line->heighItems = 21.0f;
    line->rangeChange = lineLength;
    line->percentItems = percentItems;
    for (int i = 0; i < coins; ++i) line->listCoins.push_back(raised(pool, TypeItems::coin));
    for (TypeItems kind : items) line->listItems.push_back(raised(pool, kind));
  }

  eng::GameObject* raised(eng::GameObject* pool, TypeItems kind) {
    eng::GameObject* object = w.world().createObject("Raised", pool);
    w.world().createObject("Mesh", object);
    auto* item = object->addComponent<ItemInformation>();
    item->typeItem = kind;
    item->heightItem = true;
    object->setActive(false);
    return object;
  }

  // The track brings everything laid `dz` closer, then one fixed step runs (two frames hold one).
  void advance(float dz) {
    for (auto* list : {&line->listCoins, &line->listItems})
      for (auto& object : *list)
        if (object->activeSelf()) {
          glm::vec3 p = object->transform().position();
          p.z -= dz;
          object->transform().setPosition(p);
        }
    w.frames(2);
  }

  // The x of each shown coin, farthest first.
  std::vector<float> shownCoinsX() const {
    std::vector<std::pair<float, float>> zx;
    for (const auto& coin : line->listCoins)
      if (coin->activeSelf()) zx.push_back({-coin->transform().position().z, coin->transform().position().x});
    std::sort(zx.begin(), zx.end());
    std::vector<float> x;
    for (auto& [z, cx] : zx) x.push_back(cx);
    return x;
  }

  int shownItems() const {
    int n = 0;
    for (const auto& item : line->listItems) n += item->activeSelf();
    return n;
  }
};

TEST(RaisedLine, CoinsComeFiveApartAndTheLineChangesLaneThroughTheMiddle) {
  // Lines of exactly three coins.
  RaisedLine r(10, {}, {3.0f, 4.0f}, 0);
  Modules::useRocket = true;
  r.w.frames(2);
  ASSERT_EQ(r.shownCoinsX().size(), 1u);
  const eng::GameObject& first = *r.line->listCoins[0];
  EXPECT_EQ(first.transform().position(), glm::vec3(0.0f, 21.0f, 50.0f));
  // Armed and shown at once, since it lies within the reveal range.
  EXPECT_TRUE(first.getComponent<ItemInformation>()->startNow);
  r.w.frames(2);
  EXPECT_TRUE(first.child(0)->activeSelf());

  // Not yet five closer: no new coin.
  r.advance(4.0f);
  EXPECT_EQ(r.shownCoinsX().size(), 1u);
  r.advance(1.0f);
  r.advance(5.0f);
  r.advance(5.0f);
  const std::vector<float> x = r.shownCoinsX();
  ASSERT_EQ(x.size(), 4u);
  EXPECT_EQ(x[1], 0.0f);
  EXPECT_EQ(x[2], 0.0f);
  // The fourth coin starts the next line, halfway to the outer lane it goes to.
  EXPECT_EQ(std::abs(x[0]), 2.5f);
  r.advance(5.0f);
  EXPECT_EQ(std::abs(r.shownCoinsX()[0]), 5.0f);
  EXPECT_EQ(r.shownCoinsX()[0] * x[0] > 0.0f, true) << "the line goes on in the lane it turned to";
}

TEST(RaisedLine, WithEveryCoinOutTheLinePausesAndAfterTheFlightAllIsHidden) {
  RaisedLine r(3, {TypeItems::magnet}, {15.0f, 30.0f}, 0);
  Modules::useCable = true;
  r.w.frames(2);
  for (int i = 0; i < 5; ++i) r.advance(5.0f);
  EXPECT_EQ(r.shownCoinsX().size(), 3u);
  // Off the ground: not a line step while the game is not in play.
  Modules::statusGame = StatusGame::over;
  Modules::useCable = false;
  r.w.frames(2);
  EXPECT_EQ(r.shownCoinsX().size(), 3u);
  Modules::statusGame = StatusGame::play;
  r.w.frames(2);
  EXPECT_EQ(r.shownCoinsX().size(), 0u);
}

TEST(RaisedLine, ItemsBesideTheLine) {
  const std::vector<TypeItems> kinds{TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack, TypeItems::hoverbike};
  struct Case {
    const char* what;
    bool trampoline;
    int percentItems;
    int itemsAtMost, itemsAtLeast;
  };
  const Case cases[] = {
      {"no chance, jet pack: never", false, 0, 0, 0},
      // One or two, drawn; never a flight beside a jet-pack line.
      {"every line, jet pack: one or two", false, 100, 2, 1},
      {"trampoline: always two", true, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Items come with the line's second coin (half of three, to the even neighbour).
    RaisedLine r(10, kinds, {3.0f, 4.0f}, c.percentItems);
    (c.trampoline ? Modules::useJumper : Modules::useRocket) = true;
    r.w.frames(2);
    r.advance(5.0f);
    EXPECT_GE(r.shownItems(), c.itemsAtLeast);
    EXPECT_LE(r.shownItems(), c.itemsAtMost);
    for (const auto& item : r.line->listItems) {
      if (!item->activeSelf()) continue;
      // Never in the line's own lane (the middle one), always at the far end at flight height.
      EXPECT_NE(item->transform().position().x, 0.0f);
      EXPECT_EQ(item->transform().position().z, 50.0f);
      EXPECT_EQ(item->transform().position().y, 21.0f);
      const TypeItems kind = item->getComponent<ItemInformation>()->typeItem;
      if (!c.trampoline) EXPECT_TRUE(kind != TypeItems::jetpack && kind != TypeItems::hoverbike);
    }
  }
}

TEST(RaisedLine, GroundCoinsStayHiddenUnderAJetPackAndRaisedOnesOnTheGround) {
  ObstacleWorld w;
  eng::GameObject& ground = w.place("Coin", {0.0f, 1.0f, 20.0f});
  Modules::useRocket = true;
  ground.getComponent<ItemInformation>()->CallStart();
  EXPECT_FALSE(ground.activeSelf());

  Modules::useRocket = false;
  eng::GameObject& raised = w.place("Coin", {0.0f, 21.0f, 20.0f});
  auto* item = raised.getComponent<ItemInformation>();
  item->heightItem = true;
  item->CallStart();
  w.frames(4);
  EXPECT_TRUE(raised.activeSelf());
  EXPECT_FALSE(raised.child(0)->activeSelf()) << "a raised coin shows only during a flight";
  Modules::useJumper = true;
  w.frames(4);
  EXPECT_TRUE(raised.child(0)->activeSelf());
}

}  // namespace
