#pragma once
// A small track of the test's own: three plain chunk designs (T00 10 long, T01 20 long and not for
// the menu, T02 10 long), two normal scenes of six codes and a bonus scene of seven, built by the
// real pool in the real frame loop. The generator wakes once the pool is built.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_app.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace track_testing {

// The fixture's content folder: its chunks and scenes with the rest of the game's content.
std::filesystem::path fixtureContent();

class TrackFixture {
 public:
  // Builds the pool and wakes the generator; no track is laid until ResetTerrain.
  explicit TrackFixture(std::uint64_t seed = 1);
  // A start on a given data folder, reading the profile there as the game does.
  explicit TrackFixture(const std::filesystem::path& dataDir);

  eng::testing::TestApp& app() { return *app_; }
  TerrainController& generator() { return *generator_; }
  CreatePoolTerrains& pool() { return *pool_; }
  void frames(int n) { app_->frames(n); }

  // The instance at position j of scene i, and its chunk.
  TerrainInformation& instance(int scene, int position);
  // The codes on the track from the first, and the position of each in its scene's instance list.
  std::vector<std::string> shownCodes();
  std::vector<int> shownPositions();
  // z of each chunk on the track, from the first.
  std::vector<float> shownZ();

 private:
  void build();
  std::unique_ptr<eng::testing::TestApp> app_;
  CreatePoolTerrains* pool_ = nullptr;
  TerrainController* generator_ = nullptr;
};

}  // namespace track_testing
