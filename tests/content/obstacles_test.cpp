// The obstacle templates of content/templates/obstacles and the places the chunk designs give them:
// each loads with what its rule needs and can be jumped, rolled under, climbed or gone round; each
// stands in a lane of its chunk where the chunk's restart re-arms it; and every chunk keeps a line
// that a runner can take through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/game_setup.h"
#include "core/hub/modules.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/barrier_content_check.h"
#include "runner/barrier_controller.h"
#include "runner/barrier_information.h"
#include "runner/bonus_road_down.h"
#include "tests/content/placed_chunks.h"
#include "track/terrain_information.h"

namespace {

using content_testing::forEachObject;
using content_testing::inside;

// Lane centres on the x axis, five units apart.
constexpr std::array<float, 3> kLanes = {-5.0f, 0.0f, 5.0f};
constexpr float kHeroHalfWidth = 0.45f;
constexpr float kStandingTop = 1.8f;  // a running hero's head
constexpr float kRolledTop = 0.9f;    // a rolling hero's head
constexpr float kJumpFeet = 3.0f;     // a plain jump lifts the feet this high
// Comes to 1.0: a bar whose underside is at least that high can be rolled under.
constexpr float kLowestRollBar = kRolledTop + 0.1f;
// Comes to 1.5: a solid whose top is no higher than that can be jumped.
constexpr float kHighestHurdle = kJumpFeet - 1.5f;  // cleared by a plain jump with room to spare
// Between two fixed steps at the top speed (60 units a second) the track moves at most two frames'
// worth: a hero 0.9 deep meets anything deeper than this.
constexpr float kShallowest = 2.0f - 0.9f + 0.05f;

// The box is a copy of the collider's bounds taken when the solid was collected and does not
// follow later movement. The info pointer belongs to the scene object and is good only while that
// object lives.
struct Solid {
  const BarrierInformation* info;
  eng::Bounds box;
};

// Both components must sit on the same object. A BarrierInformation without a collider is left out
// here; the content check that the tests below run is what reports it.
std::vector<Solid> solidsOf(eng::GameObject& root) {
  std::vector<Solid> solids;
  forEachObject(root, [&](eng::GameObject& o) {
    const auto* info = o.getComponent<BarrierInformation>();
    const auto* collider = o.getComponent<eng::Collider>();
    if (info && collider) solids.push_back({info, collider->bounds()});
  });
  return solids;
}

// Strict on both sides, so a box whose edge lies exactly on x does not cover it.
bool coversX(const eng::Bounds& b, float x) { return b.min.x < x && x < b.max.x; }

// What a hero running down a lane does about a solid that stands in it.
bool passable(const Solid& s) {
  if (s.box.min.y >= kStandingTop) return true;                           // overhead
  if (s.info->typeBarrier == TypeBarrier::neverFall) return true;         // run onto it
  if (s.info->typeBarrier == TypeBarrier::slowSpeed) return true;         // a stumble at worst
  // A block from 0 to 1.4 is jumped and a bar from 1.0 upwards is rolled under, but a box from 0.5
  // to 2.5 is neither and closes the lane. Rules not handled above, normal and alwaysFall, are
  // decided by these heights alone.
  return s.box.max.y <= kHighestHurdle || s.box.min.y >= kLowestRollBar;  // jump it or roll under it
}

class ObstacleTemplates : public ::testing::Test {
 protected:
  // Places one copy of every obstacle template in an otherwise empty scene. A template that does
  // not load is a fatal failure, and googletest then skips the test body, so the tests can rely on
  // every entry having a root.
  void SetUp() override {
    app_ = std::make_unique<eng::testing::TestApp>(content_testing::contentWithEmptyScene("obstacles"), "Empty");
    for (const std::string& name : content_testing::templateNamesIn("obstacles")) {
      const eng::Template original = app_->world().findTemplate(name);
      ASSERT_TRUE(original) << name << " did not load as a template";
      // The size is read before the entry is added, so the first copy stands at z 0, the second at
      // 1000 and so on, far enough apart that none touches another. All have x 0, the middle lane.
      placed_.push_back({name, app_->world().instantiate(original, {0.0f, 0.0f, 1000.0f * float(placed_.size())})});
    }
    app_->frames(1);
  }
  // The root is owned by the world inside app_, so an entry must not be used after the app is
  // gone.
  struct Placed {
    std::string name;
    eng::GameObject* root;
  };
  std::unique_ptr<eng::testing::TestApp> app_;
  std::vector<Placed> placed_;
};

TEST_F(ObstacleTemplates, EachCarriesWhatItsRuleNeedsAndTogetherTheyCoverEveryRuleAndCrash) {
  // Sets count a repeated kind once, so their sizes at the end are the numbers of different rules
  // and crashes over all templates together.
  std::set<TypeBarrier> rules;
  std::set<TypeFalling> crashes;
  for (const Placed& p : placed_) {
    SCOPED_TRACE(p.name);
    // Gathered into one text so that a single failure shows all of a template's problems.
    std::ostringstream problems;
    for (const std::string& problem : CheckObstacle(*p.root, p.name)) problems << problem << "\n";
    EXPECT_EQ(problems.str(), "");
    for (const Solid& s : solidsOf(*p.root)) {
      rules.insert(s.info->typeBarrier);
      crashes.insert(s.info->typeFalling);
    }
  }
  // These compare counts, not names: a value added to either enum needs its number raised here to
  // be covered too.
  EXPECT_EQ(rules.size(), 4u) << "an obstacle of every rule: normal, alwaysFall, neverFall, slowSpeed";
  EXPECT_EQ(crashes.size(), 4u) << "an obstacle of every crash: front, back, backScene, policeCatch";
}

TEST_F(ObstacleTemplates, WhatStandsInTheLaneCanBeJumpedRolledUnderClimbedOrIsBigEnoughToSee) {
  for (const Placed& p : placed_) {
    SCOPED_TRACE(p.name);
    const float laneX = p.root->transform().position().x;
    for (const Solid& s : solidsOf(*p.root)) {
      // Parts beside the lane or wholly above a running hero's head are not met by a hero who
      // stays in it, so the limits below do not apply to them.
      if (!coversX(s.box, laneX) || s.box.min.y >= kStandingTop) continue;
      const float depth = s.box.max.z - s.box.min.z;
      // The limit works out as 2.0 - 0.9 + 0.05 = 1.15, so a hurdle 1.4 deep passes and one 1.0
      // deep fails.
      EXPECT_GE(depth, kShallowest) << "so thin that the track can carry it through the hero between two steps";
      if (s.info->typeBarrier == TypeBarrier::slowSpeed)
        EXPECT_LE(s.box.max.y, 0.8f) << "a stumble is small enough to jump";
      // Solids marked as a left or right wall are exempt from having to be passable.
      if (s.info->typeBarrier == TypeBarrier::alwaysFall && !s.info->isWallLeft && !s.info->isWallRight)
        EXPECT_TRUE(passable(s)) << "a crash in the lane that a jump or a roll cannot pass";
      // A normal obstacle must reach at least 1.8 + 1.0 = 2.8 high, a full unit above a running
      // hero's head.
      if (s.info->typeBarrier == TypeBarrier::normal && s.box.max.y < kStandingTop + 1.0f)
        ADD_FAILURE() << "a normal obstacle as low as this reads as a hurdle but crashes like a wall";
    }
  }
}

TEST_F(ObstacleTemplates, ARampRisesFromTheGroundToTheRoofOfTheTrainItLeadsOnto) {
  // Only templates with both a Slope and a Roof child are examined, so the count keeps the test
  // from passing when a rename leaves none to look at.
  int ramps = 0;
  for (const Placed& p : placed_) {
    eng::GameObject* slope = p.root->findChild("Slope");
    eng::GameObject* roof = p.root->findChild("Roof");
    if (!slope || !roof) continue;
    SCOPED_TRACE(p.name);
    ++ramps;
    const eng::Transform& t = slope->transform();
    // These are points in the slope's own unit cube: y 0.5 is its upper face, z -0.5 the near edge
    // and z 0.5 the far one. Carrying them through the transform follows the tilt, which the
    // slope's axis-aligned bounds could not show.
    const glm::vec3 foot = t.transformPoint({0.0f, 0.5f, -0.5f}), top = t.transformPoint({0.0f, 0.5f, 0.5f});
    const eng::Bounds r = roof->getComponent<eng::Collider>()->bounds();
    EXPECT_NEAR(foot.y, 0.0f, 0.02f) << "the slope starts on the ground";
    EXPECT_NEAR(top.y, r.max.y, 0.02f) << "and ends level with the roof";
    EXPECT_NEAR(top.z, r.min.z, 0.02f) << "where the roof begins";
    // An obstacle's length is centred on its root: one 20 long standing at z 1000 has its near end
    // at 990.
    EXPECT_NEAR(foot.z,
                p.root->transform().position().z - p.root->getComponent<BarrierController>()->lengthBarrier * 0.5f,
                0.05f)
        << "the slope's foot is the obstacle's near end";
    EXPECT_EQ(slope->getComponent<BarrierInformation>()->typeBarrier, TypeBarrier::neverFall);
    EXPECT_EQ(roof->getComponent<BarrierInformation>()->typeBarrier, TypeBarrier::neverFall)
        << "a hero coming off the slope a little low still lands on the roof";
  }
  EXPECT_GE(ramps, 1);
}

TEST(ObstacleContent, ATemplateWithoutWhatItsRuleNeedsIsNamedInTheLogWhenTheGameStarts) {
  // The hurdle lacks a length and a parentBarrier and has a trigger where a solid collider is
  // needed. The train has a driving speed but neither horn nor lights, and its body is on the
  // Terrain layer. Each fault has its own expected line below.
  const auto content = content_testing::contentWithEmptyScene(
      "obstacles-broken", {{"BrokenHurdle.json", R"({"name": "BrokenHurdle", "layer": "Obstacle",
          "components": [{"class": "BarrierController"}],
          "children": [{"name": "Body", "layer": "Obstacle", "scale": [3, 1, 1.4],
                        "components": [{"class": "Collider", "isTrigger": true}, {"class": "BarrierInformation"}]}]})"},
                           {"RunawayTrain.json", R"({"name": "RunawayTrain", "layer": "Obstacle",
          "components": [{"class": "BarrierController", "lengthBarrier": 20, "speedMove": -0.3}],
          "children": [{"name": "Body", "layer": "Terrain", "scale": [3.4, 4.2, 20],
                        "components": [{"class": "Collider"}, {"class": "BarrierInformation", "parentBarrier": "."}]}]})"}});
  // The modules' values are shared by the whole process, so they are reset before the game starts,
  // to be free of earlier tests, and again afterwards, to leave nothing behind.
  Modules::ResetAllValues();
  const auto data = eng::testing::freshTempDir("obstacles-broken-data");
  { eng::testing::TestApp app(content, "Empty", data, "", "", velloranSetup()); }
  Modules::ResetAllValues();
  // The app lived only inside the braces above, so the log is read after the game has shut down.
  std::ifstream in(data / "velloran.log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* expected : {
           "obstacle template BrokenHurdle: BarrierController.lengthBarrier is 0",
           "obstacle template BrokenHurdle, object Body: BarrierInformation needs a solid Collider",
           "obstacle template BrokenHurdle, object Body: BarrierInformation.parentBarrier is empty",
           "obstacle template RunawayTrain: it drives along the track (speedMove -0.3) but BarrierController.audioHorn",
           "obstacle template RunawayTrain: it drives along the track (speedMove -0.3) but "
           "BarrierController.listLights",
           "obstacle template RunawayTrain, object Body: on layer Terrain",
       })
    EXPECT_NE(log.find(expected), std::string::npos) << "no line with: " << expected << "\nlog:\n" << log;
  // The search text has the name directly after "template ", so the lines about BrokenHurdle do
  // not match it.
  EXPECT_EQ(log.find("obstacle template Hurdle"), std::string::npos) << "the game's own obstacles are sound";
}

// ---------------------------------------------------------------- obstacles in the chunks

class ChunkObstacles : public content_testing::PlacedChunks {
 protected:
  // Every obstacle of a chunk: the displays and the instead objects whose root is an obstacle.
  static std::vector<BarrierController*> obstaclesOf(const Placed& c) {
    std::vector<BarrierController*> found;
    // Obstacles are found by their component, not by their holder, so one placed in the wrong part
    // of the chunk is still collected and can be reported by the tests.
    forEachObject(*c.root, [&](eng::GameObject& o) {
      if (auto* b = o.getComponent<BarrierController>()) found.push_back(b);
    });
    return found;
  }
};

TEST_F(ChunkObstacles, EachStandsInALaneOfItsChunkWhereTheRestartReArmsItOrAsAnAlternative) {
  int total = 0;
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    // A chunk's position is its middle, so it reaches half its length either way along z.
    const float half = c.info->lengthTerrain * 0.5f;
    const std::vector<BarrierController*> obstacles = obstaclesOf(c);
    for (BarrierController* b : obstacles) {
      eng::GameObject& o = b->gameObject();
      SCOPED_TRACE(o.name());
      ++total;
      const eng::GameObject* holder = o.parent();
      const bool display = holder == c.info->containDisplays.get();
      EXPECT_TRUE(display || holder == c.info->containInsteads.get())
          << "an obstacle is a direct child of Displays (re-armed by the restart) or of Insteads";
      const glm::vec3 at = o.transform().position();
      EXPECT_TRUE(std::any_of(kLanes.begin(), kLanes.end(), [&](float x) { return std::abs(at.x - x) < 1e-4f; }))
          << "x " << at.x << " is off the lanes";
      // Centre distance plus half the obstacle's length must stay within half the chunk. In a
      // chunk 60 long, an obstacle 20 long standing 22 from the middle reaches 32 and fails
      // against 30.
      EXPECT_LE(std::abs(at.z - c.z()) + b->lengthBarrier * 0.5f, half + 1e-3f) << "it reaches out of its chunk";
      if (!display) {
        // Looks for an obstacle of the same chunk that names this one as its objectOther, the link
        // through which an alternative gets shown.
        const bool standsIn = std::any_of(obstacles.begin(), obstacles.end(),
                                          [&](BarrierController* other) { return other->objectOther.get() == &o; });
        EXPECT_TRUE(standsIn) << "an instead obstacle that nothing gives way to never shows";
      }
      // The alternative may be an obstacle or a group of coins, hence the two permitted holders.
      if (eng::GameObject* other = b->objectOther.get()) {
        const eng::GameObject* otherHolder = other->parent();
        EXPECT_TRUE(otherHolder == c.info->containInsteads.get() || otherHolder == c.info->coinInsteads.get())
            << other->name() << ": an alternative is hidden by the restart until it is chosen";
        // At 100 percent the obstacle itself is shown every time and its alternative never gets a
        // turn.
        EXPECT_LT(b->percentShow, 100) << "an alternative that can never be chosen";
      }
    }
  }
  EXPECT_GE(total, 30);
}

TEST_F(ChunkObstacles, EveryNormalChunkHasObstaclesAndNothingGrazesAHeroRunningDownALane) {
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    // Codes beginning with X are the bonus roads, which may be free of obstacles. Reading the
    // first letter requires a code that is not empty.
    const bool bonusRoad = c.info->codeTerrain.front() == 'X';
    int solids = 0;
    for (BarrierController* b : obstaclesOf(c))
      for (const Solid& s : solidsOf(b->gameObject())) {
        // Counted before the height test, so a chunk whose only obstacles hang overhead still
        // counts as having some.
        ++solids;
        if (s.box.min.y >= kStandingTop) continue;
        for (float lane : kLanes) {
          // A lane that runs through the solid is a matter of jumping or rolling; only lanes that
          // pass beside it can be grazed.
          if (coversX(s.box, lane)) continue;
          // The nearer of the two edges decides, and it must be at least 0.45 + 0.5 = 0.95 away. A
          // train 3.4 wide in the middle lane ends at x 1.7, which is 3.3 from the lane at 5; a
          // box reaching x 4.1 leaves 0.9 and fails.
          const float gap = std::min(std::abs(s.box.min.x - lane), std::abs(s.box.max.x - lane));
          EXPECT_GE(gap, kHeroHalfWidth + 0.5f) << "a solid edge " << gap << " from lane " << lane << "'s centre";
        }
      }
    if (!bonusRoad) EXPECT_GT(solids, 0) << "a normal chunk without obstacles";
  }
}

// A runner's line: sweep the chunk from its near end to its far end, keeping the lanes a hero can
// be in; a lane stays open while what stands in it can be passed, and a hero moves to a
// neighbouring lane where nothing stands between the two. Alternatives count as if both were
// shown, and an obstacle that drives along the track closes its lane everywhere.
TEST_F(ChunkObstacles, EveryChunkKeepsALineARunnerCanTakeThroughIt) {
  for (const Placed& c : chunks_) {
    SCOPED_TRACE(c.name);
    std::vector<Solid> solids;
    std::set<int> closedLanes;
    for (BarrierController* b : obstaclesOf(c)) {
      const std::vector<Solid> own = solidsOf(b->gameObject());
      solids.insert(solids.end(), own.begin(), own.end());
      // The box of a moving obstacle shows only where it was placed, not where the runner will
      // meet it, so its position along z cannot be used.
      if (b->speedMove != 0.0f)
        for (int lane = 0; lane < 3; ++lane)
          if (std::abs(b->transform().position().x - kLanes[std::size_t(lane)]) < 1e-3f) closedLanes.insert(lane);
    }
    // Tells whether a hero can be in a lane at this z: nothing that covers the lane's centre there
    // may be impassable. Hurdles and bars leave the lane open.
    const auto open = [&](int lane, float z) {
      if (closedLanes.contains(lane)) return false;
      const float x = kLanes[std::size_t(lane)];
      return std::none_of(solids.begin(), solids.end(), [&](const Solid& s) {
        return s.box.min.z <= z && z <= s.box.max.z && coversX(s.box, x) && !passable(s);
      });
    };
    // Checks the strip between two lane centres, less the hero's half width at each end: 0.45 to
    // 4.55 between lanes 0 and 5. Here a hurdle blocks as well as a wall, since a sidestep does
    // not count on a jump. A train 3.4 wide in the middle lane reaches 1.7 into the strip and so
    // prevents changing lanes beside it.
    const auto crossable = [&](int from, int to, float z) {
      const float lo = kLanes[std::size_t(std::min(from, to))] + kHeroHalfWidth;
      const float hi = kLanes[std::size_t(std::max(from, to))] - kHeroHalfWidth;
      return std::none_of(solids.begin(), solids.end(), [&](const Solid& s) {
        return s.box.min.z <= z && z <= s.box.max.z && s.box.max.x > lo && s.box.min.x < hi &&
               s.box.min.y < kStandingTop;
      });
    };
    const float half = c.info->lengthTerrain * 0.5f;
    // The runner may enter in any lane, and the test asks for one way through, not for one from
    // every entry.
    std::set<int> reachable{0, 1, 2};
    // The step is much smaller than the least depth allowed for what stands in a lane, 1.15, so
    // such an obstacle is met by at least four samples and cannot slip between two.
    for (float z = c.z() - half; z <= c.z() + half; z += 0.25f) {
      std::set<int> now;
      // Only lanes reachable one step earlier can continue. A lane closed by a train is therefore
      // lost and comes back, once the train has ended, only by a sidestep from a neighbour.
      for (int lane : reachable)
        if (open(lane, z)) now.insert(lane);
      // Repeats until no lane is added, because one move can open the next: from lane 0 the runner
      // gets to 1 and from there to 2 at the same z.
      for (bool grew = true; grew;) {
        grew = false;
        // Iterates over a copy so that the lanes added to the set during the pass do not change
        // what the loop visits.
        for (int lane : std::set<int>(now))
          for (int next : {lane - 1, lane + 1})
            if (next >= 0 && next < 3 && !now.contains(next) && open(next, z) && crossable(lane, next, z))
              grew = now.insert(next).second || grew;
      }
      reachable = now;
      // Fatal, because after a dead end the set stays empty and every later step would report the
      // same failure again.
      ASSERT_FALSE(reachable.empty()) << "no lane a runner can be in at z " << z - c.z() << " of the chunk";
    }
  }
}

TEST_F(ChunkObstacles, TheSkyRoadsDroppingTilesAreItsGroundInEveryLane) {
  int tiled = 0;
  for (const Placed& c : chunks_) {
    std::vector<const eng::Collider*> decks;
    for (BarrierController* b : obstaclesOf(c))
      if (auto* tile = b->gameObject().getComponentInChildren<BonusRoadDown>()) {
        // The chunk puts its obstacles' root objects back, so a tile that dropped some other
        // object would stay down after a restart.
        EXPECT_EQ(tile->parentTran.get(), &b->gameObject()) << "the tile that drops is the object its chunk puts back";
        decks.push_back(tile->gameObject().getComponent<eng::Collider>());
      }
    // Chunks without dropping tiles have an ordinary ground and are not looked at here.
    if (decks.empty()) continue;
    SCOPED_TRACE(c.name);
    ++tiled;
    EXPECT_EQ(c.root->findChild("Ground"), nullptr) << "a ground under the tiles would catch a hero they drop";
    const float half = c.info->lengthTerrain * 0.5f;
    // Three points across each lane, giving samples from x -7 to 7, and along z every half unit
    // from just inside the near end.
    for (float lane : kLanes)
      for (float x : {lane - 2.0f, lane, lane + 2.0f})
        for (float z = c.z() - half + 0.05f; z < c.z() + half; z += 0.5f) {
          // Edges count as covered, so a point exactly on the seam of two touching tiles is not
          // taken for a hole.
          const auto under = std::find_if(decks.begin(), decks.end(), [&](const eng::Collider* d) {
            const eng::Bounds b = d->bounds();
            return b.min.x <= x && x <= b.max.x && b.min.z <= z && z <= b.max.z;
          });
          // Has to be fatal: the next line reads the tile that was found, and there is none when
          // the search reaches the end.
          ASSERT_NE(under, decks.end()) << "no tile under x " << x << ", z " << z - c.z();
          EXPECT_NEAR((*under)->bounds().max.y, 0.0f, 1e-4f) << "a tile's top is the road's level";
        }
  }
  EXPECT_GE(tiled, 2) << "the tile road and the tile bend";
}

}  // namespace
