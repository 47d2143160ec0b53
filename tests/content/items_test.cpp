// The pick-ups of the chunk designs, the models the hero carries and the raised line's pool: every
// item is put back by its chunk, stands where a runner can take it and clear of the obstacles, a
// flight takes off where nothing blocks its lane, each carried model finds its bone on every hero,
// and the raised line hangs where a flying hero's body passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/hub/item_add_hero.h"
#include "core/startup/list_character_use.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/barrier_information.h"
#include "runner/check_use_skis.h"
#include "runner/hero_controller.h"
#include "runner/high_items_controller.h"
#include "runner/item_information.h"
#include "runner/skis_controller.h"
#include "tests/content/placed_chunks.h"
#include "track/terrain_information.h"

namespace {

using content_testing::forEachObject;

constexpr std::array<float, 3> kLanes = {-5.0f, 0.0f, 5.0f};
constexpr float kRolledTop = 0.9f;     // a rolling hero's head
constexpr float kStumbleTop = 0.8f;    // what a rising hero clears at once
constexpr float kTakeOffRoom = 15.0f;  // track that passes under a flight before it clears a train's roof

bool overlap(const eng::Bounds& a, const eng::Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
         b.min.z < a.max.z;
}

// Markers that only need a trigger: the tunnel's entry and exit, the camera's gate.
bool marker(TypeItems kind) {
  return kind == TypeItems::startTunner || kind == TypeItems::endTunner || kind == TypeItems::nextGate;
}

bool flight(TypeItems kind) {
  return kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::trampoline;
}

class ChunkItems : public content_testing::PlacedChunks {
 protected:
  static std::vector<eng::Bounds> solidsOf(eng::GameObject& chunk) {
    std::vector<eng::Bounds> solids;
    forEachObject(chunk, [&](eng::GameObject& o) {
      const auto* collider = o.getComponent<eng::Collider>();
      if (collider && !collider->isTrigger && o.getComponent<BarrierInformation>()) solids.push_back(collider->bounds());
    });
    return solids;
  }
  // Every item but the coins of the coin groups, which the coin tests look at.
  static std::vector<ItemInformation*> pickUpsOf(const Placed& c) {
    std::vector<ItemInformation*> found;
    forEachObject(*c.root, [&](eng::GameObject& o) {
      auto* item = o.getComponent<ItemInformation>();
      const eng::GameObject* group = o.parent() ? o.parent()->parent() : nullptr;
      const bool coinOfGroup = group && (group == c.info->coinDisplays.get() || group == c.info->coinInsteads.get());
      if (item && !coinOfGroup) found.push_back(item);
    });
    return found;
  }
};

TEST_F(ChunkItems, EveryItemIsPutBackByItsChunksRestart) {
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    std::set<const eng::GameObject*> restored;
    for (const auto& d : c.info->listDisplays) restored.insert(d.get());
    for (const auto& d : c.info->listInsteads) restored.insert(d.get());
    forEachObject(*c.root, [&](eng::GameObject& o) {
      // An item the restart misses stays hidden for good once it has been picked up; one inside an
      // obstacle is listed in TerrainInformation.listObjectChilds.
      if (o.getComponent<ItemInformation>())
        EXPECT_TRUE(restored.contains(&o)) << o.name() << " is never re-armed by its chunk";
    });
  }
}

TEST_F(ChunkItems, PickUpsStandInALaneWithinReachAndClearOfEveryObstacle) {
  int pickUps = 0;
  std::set<TypeItems> kinds;
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    const float half = c.info->lengthTerrain * 0.5f;
    const std::vector<eng::Bounds> solids = solidsOf(*c.root);
    for (ItemInformation* item : pickUpsOf(c)) {
      eng::GameObject& o = item->gameObject();
      SCOPED_TRACE(o.name());
      EXPECT_GE(item->percentShow, 0);
      EXPECT_LE(item->percentShow, 100);
      if (eng::GameObject* other = item->objectOther.get()) {
        const eng::GameObject* holder = other->parent();
        EXPECT_TRUE(holder == c.info->coinInsteads.get() || holder == c.info->containInsteads.get())
            << other->name() << ": an alternative is hidden by the restart until it is chosen";
        EXPECT_LT(item->percentShow, 100) << "an alternative that can never be chosen";
      }
      const auto* trigger = o.getComponent<eng::Collider>();
      ASSERT_TRUE(trigger && trigger->isTrigger);
      const eng::Bounds box = trigger->bounds();
      EXPECT_GE(box.min.z, c.z() - half - 1e-3f) << "reaches out of its chunk";
      EXPECT_LE(box.max.z, c.z() + half + 1e-3f) << "reaches out of its chunk";
      if (marker(item->typeItem)) continue;
      ++pickUps;
      kinds.insert(item->typeItem);
      const glm::vec3 at = o.transform().position();
      // The hero snaps to the lane of a flight it picks up, taking the item's x rounded.
      EXPECT_TRUE(std::any_of(kLanes.begin(), kLanes.end(), [&](float x) { return std::abs(at.x - x) < 1e-4f; }))
          << "x " << at.x << " is off the lanes";
      EXPECT_LT(box.min.y, kRolledTop) << "a rolling hero passes under it";
      EXPECT_GT(box.max.y, kRolledTop) << "sunk in the ground";
      // Tokens and letters clone their model in when they are armed.
      if (item->typeItem != TypeItems::missions && item->typeItem != TypeItems::challenge)
        EXPECT_NE(item->meshShow.get(), nullptr) << "nothing to see";
      for (const eng::Bounds& s : solids) EXPECT_FALSE(overlap(box, s)) << "stands inside an obstacle";
    }
  }
  EXPECT_GE(pickUps, 20);
  EXPECT_GE(kinds.size(), 11u) << "the key and the ten power-ups that lie on the track";
}

TEST_F(ChunkItems, AFlightTakesOffWhereNothingBlocksItsLaneAhead) {
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    const std::vector<eng::Bounds> solids = solidsOf(*c.root);
    for (ItemInformation* item : pickUpsOf(c)) {
      if (!flight(item->typeItem)) continue;
      SCOPED_TRACE(item->gameObject().name());
      const glm::vec3 at = item->transform().position();
      for (const eng::Bounds& s : solids) {
        const bool inLane = s.min.x < at.x && at.x < s.max.x;
        const bool ahead = s.max.z > at.z && s.min.z < at.z + kTakeOffRoom;
        // Walls, trains, bars and roofs stop a hero on its way up; a stumble block it clears.
        EXPECT_FALSE(inLane && ahead && s.max.y > kStumbleTop)
            << "an obstacle " << s.min.z - at.z << " ahead stands in the way of the take-off";
      }
    }
  }
}

// ---------------------------------------------------------------- templates and the pool

class ItemTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<eng::testing::TestApp>(VELLORAN_CONTENT_DIR, "Loading");
    for (const std::string& name : app_->app().content().templateNames()) {
      const eng::Template t = app_->world().findTemplate(name);
      if (t && t.root->getComponent<ItemAddHero>()) carried_.push_back(t.root.get());
    }
    // The heroes one plays: the catalogue's (their shared base has behaviours but no look).
    const eng::GameObject* list = app_->world().findPath("CharacterList");
    ASSERT_NE(list, nullptr);
    for (const eng::Template& hero : list->getComponent<ListCharacterUse>()->listHeroUse) heroes_.push_back(hero.root.get());
    ASSERT_FALSE(heroes_.empty());
  }
  static const SetupItemBody* recordFor(const eng::GameObject& model, const std::string& codeBody) {
    for (const SetupItemBody& s : model.getComponent<ItemAddHero>()->setupItem)
      if (s.codeBody == codeBody) return &s;
    return nullptr;
  }
  std::unique_ptr<eng::testing::TestApp> app_;
  std::vector<eng::GameObject*> heroes_;
  std::vector<eng::GameObject*> carried_;
};

TEST_F(ItemTemplates, EveryCarriedModelAndBoardFindsItsBoneOnEveryHero) {
  EXPECT_GE(carried_.size(), 6u) << "the shoes, the magnet, the jet pack, the hoverbike and a board";
  for (eng::GameObject* hero : heroes_) {
    SCOPED_TRACE(hero->name());
    const std::string& body = hero->getComponent<HeroController>()->codeBody;
    const auto* spare = hero->getComponent<CheckUseSkis>();
    for (eng::GameObject* model : carried_) {
      SCOPED_TRACE(model->name());
      // Without a record for the hero's body, or with a bone the hero lacks, the model is never attached.
      const SetupItemBody* record = recordFor(*model, body);
      ASSERT_NE(record, nullptr) << "no attachment record for body " << body;
      const eng::GameObject* bone = hero->findDescendant(record->nameBoneAdd);
      EXPECT_NE(bone, nullptr) << "no bone " << record->nameBoneAdd;
      if (spare && model->getComponent<SkisController>())
        EXPECT_EQ(bone, spare->boneControllSkis.get()) << "the spare board watches another bone than the board's";
    }
  }
}

TEST_F(ItemTemplates, TheRaisedLineHangsWhereAFlyingHeroTakesIt) {
  eng::GameObject* pool = app_->world().findPath("PoolOthers");
  ASSERT_NE(pool, nullptr);
  const auto* line = pool->getComponent<HighItemsController>();
  ASSERT_NE(line, nullptr);
  ASSERT_FALSE(line->listCoins.empty());
  ASSERT_FALSE(line->listItems.empty());
  // Raised items are revealed only during flights, ground ones only outside them.
  for (const auto& coin : line->listCoins) {
    const auto* item = coin->getComponent<ItemInformation>();
    ASSERT_NE(item, nullptr) << coin->name();
    EXPECT_EQ(item->typeItem, TypeItems::coin) << coin->name();
    EXPECT_TRUE(item->heightItem) << coin->name();
  }
  for (const auto& raised : line->listItems) {
    const auto* item = raised->getComponent<ItemInformation>();
    ASSERT_NE(item, nullptr) << raised->name();
    EXPECT_TRUE(item->heightItem) << raised->name();
  }
  for (const auto& effects : {line->listParCoins, line->listParEatCoins, line->listParEatItems})
    EXPECT_FALSE(effects.empty()) << "an empty effect pool plays nothing";

  const float coinHalf = line->listCoins.front()->transform().lossyScale().y * 0.5f;
  for (eng::GameObject* hero : heroes_) {
    SCOPED_TRACE(hero->name());
    const auto* h = hero->getComponent<HeroController>();
    ASSERT_TRUE(h->myCollider);
    const eng::Transform& body = h->myCollider->transform();
    const float bottom = body.localPosition().y - body.localScale().y * 0.5f;
    const float top = body.localPosition().y + body.localScale().y * 0.5f;
    for (const float height : {h->jumpRocketHeight, h->jumpCableHeight, h->jumpJumperHeight}) {
      EXPECT_LT(line->heighItems - coinHalf, height + top) << "raised coins pass over a hero flying at " << height;
      EXPECT_GT(line->heighItems + coinHalf, height + bottom) << "raised coins pass under a hero flying at " << height;
    }
  }
}

}  // namespace
