// The chunk designs of content/templates/track as the pool will clone them: each loads with its
// code and length, holds the hero to the three lanes, and carries its coins where a runner can
// take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/merged_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/bonus_road_down.h"
#include "runner/item_information.h"
#include "tests/content/placed_chunks.h"
#include "track/terrain_information.h"

namespace {

using content_testing::forEachObject;
using content_testing::inside;

constexpr float kLanes[] = {-5.0f, 0.0f, 5.0f};
constexpr float kWallInnerFace = 8.5f;  // walls stand just past the outer lanes' edges
constexpr float kHighestJumpTop = 5.5f + 1.8f;  // the sneakers' jump: feet at 5.5, head 1.8 above

using TrackChunks = content_testing::PlacedChunks;

TEST_F(TrackChunks, EachDesignHasItsOwnCodeALengthOfWholePiecesAndItsHolders) {
  EXPECT_GE(chunks_.size(), 16u) << "at least sixteen chunk designs";
  std::map<std::string, std::string> byCode;
  for (const Placed& c : chunks_) {
    const TerrainInformation& t = *c.info;
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(t.codeTerrain.empty());
    EXPECT_EQ(t.codeTerrain.find(';'), std::string::npos) << "a code list joins codes with ';'";
    EXPECT_EQ(c.name, "Terrain" + t.codeTerrain) << "the file is named after the code it carries";
    const auto [it, fresh] = byCode.emplace(t.codeTerrain, c.name);
    EXPECT_TRUE(fresh) << "code " << t.codeTerrain << " is also used by " << it->second;
    EXPECT_GT(t.lengthTerrain, 0.0f);
    EXPECT_FLOAT_EQ(std::fmod(t.lengthTerrain, 10.0f), 0.0f) << "chunks keep to whole 10-unit track pieces";
    for (const auto* holder : {&t.objectTwoSide, &t.containDisplays, &t.containInsteads, &t.coinDisplays, &t.coinInsteads})
      EXPECT_TRUE(*holder && inside(holder->get(), *c.root)) << "a holder is missing or outside the chunk";
    EXPECT_GE(t.percentRan, 0);
    EXPECT_LE(t.percentRan, 100);
    EXPECT_EQ(t.percentRan > 0, !t.listTerrainRan.empty()) << "a chance without alternatives, or the reverse";
  }
  for (const Placed& c : chunks_)
    for (const std::string& alternative : c.info->listTerrainRan)
      EXPECT_TRUE(byCode.contains(alternative)) << c.name << " names alternative " << alternative << ", no design has it";
}

TEST_F(TrackChunks, GroundAndSideWallsHoldTheHeroToTheThreeLanes) {
  const int terrain = eng::layers::byName("Terrain");
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    const float half = c.info->lengthTerrain * 0.5f;
    const auto solid = [&](const char* name) -> const eng::Collider* {
      const eng::GameObject* o = c.root->findChild(name);
      const eng::Collider* collider = o ? o->getComponent<eng::Collider>() : nullptr;
      EXPECT_TRUE(collider && !collider->isTrigger && o->layer() == terrain) << name << ": a solid collider on Terrain";
      return collider;
    };
    // On the sky road's tile chunks the ground is the dropping tiles themselves (the obstacle
    // tests hold them to the lanes).
    const bool tiled = std::any_of(c.info->listDisplays.begin(), c.info->listDisplays.end(),
                                   [](const auto& d) { return d->template getComponentInChildren<BonusRoadDown>(); });
    const eng::Collider* ground = tiled ? nullptr : solid("Ground");
    const eng::Collider* left = solid("WallLeft");
    const eng::Collider* right = solid("WallRight");
    if ((!ground && !tiled) || !left || !right) continue;
    const eng::Bounds l = left->bounds(), r = right->bounds();
    std::vector<eng::Bounds> spans{l, r};
    if (ground) {
      const eng::Bounds g = ground->bounds();
      EXPECT_NEAR(g.max.y, 0.0f, 1e-4f) << "the ground's top is the lanes' level";
      EXPECT_NEAR(g.min.x, -kWallInnerFace, 1e-4f);
      EXPECT_NEAR(g.max.x, kWallInnerFace, 1e-4f);
      spans.push_back(g);
    }
    EXPECT_NEAR(l.max.x, -kWallInnerFace, 1e-4f) << "left wall's inner face";
    EXPECT_NEAR(r.min.x, kWallInnerFace, 1e-4f) << "right wall's inner face";
    for (const eng::Bounds& b : spans) {
      EXPECT_NEAR(b.min.z, c.z() - half, 1e-3f) << "reaches the chunk's near end, so neighbours meet";
      EXPECT_NEAR(b.max.z, c.z() + half, 1e-3f) << "reaches the chunk's far end";
    }
    EXPECT_GT(std::min(l.max.y, r.max.y), kHighestJumpTop) << "no jump clears a wall";
    EXPECT_LE(std::max(l.min.y, r.min.y), 0.0f) << "the walls stand on the ground";

    // Scenery never blocks the lanes: what else collides is the chunk's content (coins and
    // obstacles), which its restart puts back.
    std::set<const eng::GameObject*> content;
    for (const auto& d : c.info->listDisplays) forEachObject(*d, [&](eng::GameObject& o) { content.insert(&o); });
    for (const auto& d : c.info->listInsteads) forEachObject(*d, [&](eng::GameObject& o) { content.insert(&o); });
    forEachObject(*c.root, [&](eng::GameObject& o) {
      const auto* collider = o.getComponent<eng::Collider>();
      if (!collider || collider == ground || collider == left || collider == right) return;
      EXPECT_TRUE(content.contains(&o)) << o.name() << " collides but is neither ground, wall nor content";
    });
  }
}

TEST_F(TrackChunks, CoinsAreCoinItemsInTheLanesWithinReach) {
  const int itemLayer = eng::layers::byName("Item");
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    const float half = c.info->lengthTerrain * 0.5f;
    // The coins are the children of the coin groups; obstacles share the display lists with them.
    std::vector<const eng::GameObject*> coins;
    for (const eng::GameObject* holder : {c.info->coinDisplays.get(), c.info->coinInsteads.get()})
      for (int g = 0; g < holder->childCount(); ++g)
        for (int i = 0; i < holder->child(g)->childCount(); ++i) coins.push_back(holder->child(g)->child(i));
    EXPECT_FALSE(coins.empty()) << "every chunk has coins to take";
    std::set<std::pair<int, int>> taken;  // lane and z in tenths: two coins in one place are one too many
    for (const eng::GameObject* coin : coins) {
      ASSERT_NE(coin, nullptr);
      const auto* item = coin->getComponent<ItemInformation>();
      ASSERT_NE(item, nullptr) << coin->name() << ": a coin group's children are items";
      EXPECT_EQ(item->typeItem, TypeItems::coin);
      EXPECT_EQ(coin->layer(), itemLayer) << "coins are on the Item layer";
      const auto* trigger = coin->getComponent<eng::Collider>();
      EXPECT_TRUE(trigger && trigger->isTrigger) << "the hero takes a coin through its trigger";
      ASSERT_GT(coin->childCount(), 0) << "a coin's look is its first child";
      EXPECT_EQ(item->meshShow.get(), coin->child(0)) << "the spinning model is the coin's look";
      EXPECT_NE(coin->child(0)->getComponent<eng::MeshRenderer>(), nullptr);

      const glm::vec3 p = coin->transform().position();
      EXPECT_TRUE(std::any_of(std::begin(kLanes), std::end(kLanes), [&](float x) { return std::abs(p.x - x) < 1e-4f; }))
          << "coin at x " << p.x << " is off the lanes";
      EXPECT_LE(std::abs(p.z - c.z()), half) << "coin outside its chunk";
      EXPECT_GE(p.y, 0.5f) << "coin in the ground";
      EXPECT_LE(p.y, 3.0f + 1.8f) << "coin out of a plain jump's reach";
      const auto place = std::make_pair(int(std::lround(p.x)), int(std::lround((p.z - c.z()) * 10.0f)));
      EXPECT_TRUE(taken.insert(place).second) << "two coins at x " << p.x << ", z " << p.z - c.z();
    }
  }
}

TEST_F(TrackChunks, SceneryIsOneDrawAndTheSidePropsJoinTheSharedOne) {
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    std::vector<eng::MeshRenderer*> renderers;
    c.root->findChild("Scenery")->getComponents(renderers);
    ASSERT_EQ(renderers.size(), 1u);
    ASSERT_TRUE(renderers[0]->mesh);
    EXPECT_GT(renderers[0]->mesh->triangleCount(), 0);
    // Small meshes are merged with every other small one into one draw a frame; the side props
    // stay small so that hiding them never costs a draw of their own.
    const auto* sides = c.info->objectTwoSide->getComponent<eng::MeshRenderer>();
    ASSERT_TRUE(sides && sides->mesh);
    EXPECT_LE(sides->mesh->vertices().size(), eng::detail::MergedGeometry::maxVertices);
  }
}

}  // namespace
