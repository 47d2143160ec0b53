/*
 * Builds a small track for tests in the real frame loop and reads back what lies on it. A content
 * folder made of symbolic links is set up on first use and shared by later fixtures in the
 * process. The constructors reset the hub's values before starting an app on that folder; then
 * build() runs frames until the pool is complete and activates the generator after that. The
 * read-outs start from the generator's list of shown chunks.
 */
#include "tests/track/track_fixture.h"

#include <functional>
#include <stdexcept>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace track_testing {

std::filesystem::path fixtureContent() {
  namespace fs = std::filesystem;
  static const fs::path root = [] {
    const fs::path dir = eng::testing::freshTempDir("track-content");
    const fs::path game = VELLORAN_CONTENT_DIR;
    const fs::path fixtures = fs::path(VELLORAN_TEST_DIR) / "fixtures";
    // The game's content (its hero among it) with the fixture's scenes, and its chunks for the game's.
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "scenes" && entry.path().filename() != "templates")
        fs::create_symlink(entry.path(), dir / entry.path().filename());
    // File by file, since the content loader does not follow linked folders.
    std::function<void(const fs::path&, const fs::path&)> linkTemplates = [&](const fs::path& from, const fs::path& to) {
      fs::create_directories(to);
      for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_directory())
          linkTemplates(entry.path(), to / entry.path().filename());
        else if (entry.path().extension() == ".json")
          fs::create_symlink(entry.path(), to / entry.path().filename());
    };
    // The game's track folder is left out, and the fixture's own templates are linked under
    // another name. Only folders are taken, so files lying directly in templates are not linked.
    for (const auto& entry : fs::directory_iterator(game / "templates"))
      if (entry.is_directory() && entry.path().filename() != "track")
        linkTemplates(entry.path(), dir / "templates" / entry.path().filename());
    linkTemplates(fixtures / "templates", dir / "templates" / "fixture");
    fs::create_symlink(fixtures / "scenes", dir / "scenes");
    return dir;
  }();
  return root;
}

TrackFixture::TrackFixture(std::uint64_t seed) {
  Modules::ResetAllValues();
  app_ = std::make_unique<eng::testing::TestApp>(fixtureContent(), "TrackFixture", seed);
  build();
}

TrackFixture::TrackFixture(const std::filesystem::path& dataDir) {
  Modules::ResetAllValues();
  app_ = std::make_unique<eng::testing::TestApp>(fixtureContent(), "TrackFixture", dataDir, "");
  // Has to follow the reset, which would otherwise undo what is read from the profile here.
  Modules::LoadDataSave();
  build();
}

void TrackFixture::build() {
  eng::World& world = app_->world();
  eng::GameObject* poolObject = world.findPath("PoolTerrains");
  eng::GameObject* generatorObject = world.findPath("Generator");
  if (!poolObject || !generatorObject) throw std::runtime_error("the fixture scene lacks its pool or generator");
  pool_ = poolObject->getComponent<CreatePoolTerrains>();
  Modules::poolTerrains = poolObject;
  Modules::gameGuide = "NO";
  pool_->CallStart();
  // At most 600 frames, ten seconds at 60 a second; the check after the loop turns running out of
  // frames into an error.
  for (int i = 0; i < 600 && pool_->GetPercent() < 1.0f; ++i) frames(1);
  if (pool_->GetPercent() < 1.0f) throw std::runtime_error("the pool was not built");
  generatorObject->setActive(true);
  generator_ = generatorObject->getComponent<TerrainController>();
  frames(1);
}

TerrainInformation& TrackFixture::instance(int scene, int position) {
  // A wrong index throws from at(); a negative one does too, as the cast makes it huge.
  return *pool_->listUseTerrain.at(std::size_t(scene)).listTerrain.at(std::size_t(position))
              ->getComponent<TerrainInformation>();
}

std::vector<std::string> TrackFixture::shownCodes() {
  std::vector<std::string> codes;
  for (const auto& chunk : generator_->listShowTerrain) codes.push_back(chunk->codeTerrain);
  return codes;
}

std::vector<int> TrackFixture::shownPositions() {
  std::vector<int> positions;
  const auto& instances = pool_->listUseTerrain.at(std::size_t(generator_->indexScenesNow)).listTerrain;
  for (const auto& chunk : generator_->listShowTerrain) {
    // Chunks are matched by address because a scene may use one design several times, so the code
    // would not tell its instances apart. A chunk outside the current scene's list gives -1.
    int found = -1;
    for (std::size_t j = 0; j < instances.size(); ++j)
      if (instances[j].get() == &chunk->gameObject()) found = int(j);
    positions.push_back(found);
  }
  return positions;
}

std::vector<float> TrackFixture::shownZ() {
  std::vector<float> z;
  for (const auto& chunk : generator_->listShowTerrain) z.push_back(chunk->transform().localPosition().z);
  return z;
}

}  // namespace track_testing
