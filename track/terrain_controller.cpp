/*
 * Lays, moves and recycles a row of pooled chunks, listShowTerrain, with shownPositions_ as its
 * parallel list. ResetTerrain, SetNewScene and SetBonusScene clear the row, pick a scene and fill
 * it through AddNewTerrain, which chooses an instance and passes it to PlaceChunk. lateUpdate then
 * shifts the row, drops its front entry once it has moved far enough and asks for one more chunk.
 * runFront, 1 or -1, sets the sign of the spacing, the step along the sequence and the recycling
 * test. Only an inactive instance can be laid, so old chunks are hidden before new ones are
 * requested.
 */
#include "track/terrain_controller.h"

#include <algorithm>
#include <cmath>

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_code.h"
#include "track/terrain_information.h"
#include "track/track_content_check.h"

ENG_REGISTER(TerrainController) {
  using T = TerrainController;
  c.field("indexScenesNow", &T::indexScenesNow)
      .field("listIndexScenesNormal", &T::listIndexScenesNormal)
      .field("listIndexScenesBonus", &T::listIndexScenesBonus)
      .field("maxShowTerrainFront", &T::maxShowTerrainFront).atLeast(0)
      .field("maxShowTerrainBack", &T::maxShowTerrainBack).atLeast(0)
      .field("originMaxShowFront", &T::originMaxShowFront)
      .field("originMaxShowBack", &T::originMaxShowBack)
      .field("runFront", &T::runFront)
      .field("listShowTerrain", &T::listShowTerrain)
      .field("runCodeTerrain", &T::runCodeTerrain)
      .field("pointCodeTerrain", &T::pointCodeTerrain)
      .field("listCodeTerrain", &T::listCodeTerrain)
      .field("numEditSpeed", &T::numEditSpeed)
      .field("pointBySpeed", &T::pointBySpeed)
      .field("timeChangeSpeed", &T::timeChangeSpeed)
      .field("stepSpeedMove", &T::stepSpeedMove)
      .field("destanShowMore", &T::destanShowMore)
      .field("effectAvatar", &T::effectAvatar)
      .field("containEffectAvatar", &T::containEffectAvatar)
      .field("poolTerrains", &T::poolTerrains)
      .field("oldSpeedGame", &T::oldSpeedGame)
      .field("oldIndexScenesNow", &T::oldIndexScenesNow)
      .field("pointFirst", &T::pointFirst)
      .field("distanEffect", &T::distanEffect)
      .field("speedEffect", &T::speedEffect)
      .field("oldTimeEffect", &T::oldTimeEffect)
      .field("oldTimeLoad", &T::oldTimeLoad)
      .method("ResetTerrain", &T::ResetTerrain)
      .method("AddNewTerrain", &T::AddNewTerrain)
      .method("SetNewScene", &T::SetNewScene)
      .method("SetBonusScene", &T::SetBonusScene)
      .method("UpdateSpeedBack", &T::UpdateSpeedBack)
      .method("GetListCodeTerrainNow", &T::GetListCodeTerrainNow)
      .method("UpdateSpeedMap", &T::UpdateSpeedMap)
      .method("LoadImage", &T::LoadImage);
}

namespace {

eng::Ref<TerrainController> gCurrent;

// SceneInstances returns a reference to this when a scene is missing, so it has to outlive the
// call.
const std::vector<eng::Ref<eng::GameObject>> kNoInstances;

void show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

float chunkZ(const TerrainInformation& chunk) { return chunk.transform().localPosition().z; }

}  // namespace

TerrainController* TerrainController::Current() { return gCurrent.get(); }

void TerrainController::awake() {
  gCurrent = this;
  if (Modules::poolTerrains) poolTerrains = Modules::poolTerrains->getComponent<CreatePoolTerrains>();
  // SetBonusScene raises both counts by one; ResetTerrain and SetNewScene go back to the values
  // kept here.
  originMaxShowFront = maxShowTerrainFront;
  originMaxShowBack = maxShowTerrainBack;
  // Broken track content is named here; the generator then lays what it can.
  if (poolTerrains)
    for (const std::string& problem : CheckTrackContent(*poolTerrains, *this))
      eng::log::error("track content: {}", problem);
}

void TerrainController::onDestroy() {
  // A controller that awoke later has already taken the place, and the older one must not clear
  // it.
  if (gCurrent.get() == this) gCurrent = nullptr;
}

const std::vector<eng::Ref<eng::GameObject>>& TerrainController::SceneInstances(int scene) const {
  if (!poolTerrains || scene < 0 || std::size_t(scene) >= poolTerrains->listUseTerrain.size()) return kNoInstances;
  return poolTerrains->listUseTerrain[std::size_t(scene)].listTerrain;
}

TerrainInformation* TerrainController::Chunk(const eng::Ref<eng::GameObject>& instance) {
  return instance ? instance->getComponent<TerrainInformation>() : nullptr;
}

bool TerrainController::IsNormalScene(int scene) const {
  return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), scene) != listIndexScenesNormal.end();
}

// Deactivating a chunk is what frees its instance; clearing the lists alone would leave it active
// and impossible to lay again.
void TerrainController::HideTrack() {
  for (const auto& chunk : listShowTerrain)
    if (chunk) chunk->gameObject().setActive(false);
  listShowTerrain.clear();
  shownPositions_.clear();
}

// The tests run in this order because the position can only be judged against the count of a scene
// that exists. The first failure is the one reported.
void TerrainController::CheckRestartPoint() {
  const std::size_t count = SceneInstances(indexScenesNow).size();
  std::string problem;
  if (count == 0)
    problem = fmt::format("scene {} does not exist", indexScenesNow);
  else if (!IsNormalScene(indexScenesNow))
    problem = fmt::format("scene {} is not a normal scene", indexScenesNow);
  else if (runCodeTerrain < 0 || std::size_t(runCodeTerrain) >= count)
    problem = fmt::format("scene {} has no position {}", indexScenesNow, runCodeTerrain);
  else if (!std::isfinite(pointCodeTerrain))
    problem = "the first chunk's place is not a number";
  if (problem.empty()) return;
  eng::log::warning("track: the saved restart point cannot be replayed ({}); the run starts on the default track",
                    problem);
  indexScenesNow = runCodeTerrain = 0;
  pointCodeTerrain = 0.0f;
  listCodeTerrain.clear();
  // The hub keeps the default too, so the next reset starts there without another warning.
  Modules::indexTypeTerrain = Modules::indexRunTerrain = 0;
  Modules::pointRunTerrain = Modules::pointHeroTerrain = 0.0f;
  Modules::listCodeTerrain.clear();
}

// Both pending invokes are cancelled first, or a speed ramp from the last run would go on beside
// the new one.
void TerrainController::ResetTerrain() {
  cancelInvoke("UpdateSpeedBack");
  cancelInvoke("UpdateSpeedMap");
  oldIndexScenesNow = -1;
  show(Modules::panelFakeCity, true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;

  indexScenesNow = Modules::indexTypeTerrain;
  runCodeTerrain = Modules::indexRunTerrain;
  pointCodeTerrain = Modules::pointRunTerrain;
  listCodeTerrain = Modules::listCodeTerrain;
  runFront = 1;
  // Without a built pool (a scene started on its own) there is no track to lay.
  const bool havePool = poolTerrains && !poolTerrains->listUseTerrain.empty();
  // Without a pool every scene looks empty, and the check would replace any saved restart point
  // with the default.
  if (havePool) CheckRestartPoint();

  HideTrack();
  // Only the first chunk gets handleSafe false and is restored at once; the others spread that
  // work over later frames in TerrainInformation::update.
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(i > 0);
  invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Reached from AddNewTerrain once runCodeTerrain is below 0. The row was laid from high positions
// to low, so after the reversal the next position equals the row's size: 3, 2, 1, 0 becomes 0, 1,
// 2, 3 and 4 follows. This counts on a row without skipped positions.
void TerrainController::TurnAround(bool handleSafe) {
  // The bonus scene is laid backwards from its end; once it is all there it runs forwards.
  runCodeTerrain = int(listShowTerrain.size());
  std::reverse(listShowTerrain.begin(), listShowTerrain.end());
  std::reverse(shownPositions_.begin(), shownPositions_.end());
  cancelInvoke("UpdateSpeedBack");
  Modules::speedGame = oldSpeedGame;
  Modules::startBonusRoad = true;
  runFront = 1;
  AddNewTerrain(handleSafe);
  Modules::ShowMessageBonusRoad(2);
}

int TerrainController::FindFreeInstance(const std::string& code, int run) const {
  const auto& instances = SceneInstances(indexScenesNow);
  const int count = int(instances.size());
  // The instances of the next maxShowTerrainFront positions are about to be laid, also where that
  // window runs past the end of the sequence into its start.
  auto freeAt = [&](int i) {
    // How far i lies ahead of run, going round the sequence. With 10 instances, 4 shown and run 8,
    // positions 8, 9, 0 and 1 give 0 to 3 and are refused; position 2 gives (2 - 8 + 10) % 10 = 4
    // and may be used.
    if ((i - run + count) % count < maxShowTerrainFront) return false;
    const TerrainInformation* chunk = Chunk(instances[std::size_t(i)]);
    return chunk && chunk->codeTerrain == code && !chunk->gameObject().activeSelf();
  };
  for (int i = 0; i < run; ++i)
    if (freeAt(i)) return i;
  for (int i = run + maxShowTerrainFront; i < int(instances.size()); ++i)
    if (freeAt(i)) return i;
  return -1;
}

// Running backwards always takes the base instance and leaves the saved codes alone. An entry
// without a chunk returns early too, so it uses up no saved code.
int TerrainController::ChooseInstance(int run) {
  if (runFront <= 0) return run;
  const TerrainInformation* base = Chunk(SceneInstances(indexScenesNow)[std::size_t(run)]);
  if (!base) return run;
  const std::vector<std::string>& alts = base->listTerrainRan;
  int k = -1;
  if (listCodeTerrain.empty()) {
    const int r = eng::random().range(0, 100);
    // percentRan counts out of 100: at 0 the test cannot pass, at 30 it passes for r from 0 to 29.
    if (r < base->percentRan && !alts.empty()) k = eng::random().range(0, int(alts.size()));
  } else {
    // A saved track is being rebuilt: its next code says which alternative stood here.
    std::vector<std::string> saved = terrain_code::Split(listCodeTerrain);
    // Each call takes one code off the front: "A00;A03;A01" looks up A00 and leaves "A03;A01". A
    // code that is not among the alternatives keeps the base instance. When the text has run out,
    // later calls draw at random.
    const auto found = std::find(alts.begin(), alts.end(), saved.front());
    if (found != alts.end()) k = int(found - alts.begin());
    saved.erase(saved.begin());
    listCodeTerrain = terrain_code::Join(saved);
  }
  if (k < 0) return run;
  const int free = FindFreeInstance(alts[std::size_t(k)], run);
  return free >= 0 ? free : run;
}

void TerrainController::PlaceChunk(TerrainInformation& next, int run, bool handleSafe) {
  float z = pointCodeTerrain;
  if (!listShowTerrain.empty() && listShowTerrain.back()) {
    const TerrainInformation& last = *listShowTerrain.back();
    // Half of both lengths separates the centres, so the chunks meet edge to edge: with the last
    // at 20 and lengths 30 and 10, the next goes to 20 + 0.5 * 40 = 40 forwards, or to 0
    // backwards.
    z = chunkZ(last) + float(runFront) * 0.5f * (last.lengthTerrain + next.lengthTerrain);
  }
  next.transform().setLocalPosition({0.0f, 0.0f, z});
  next.gameObject().setActive(true);
  next.Restart(handleSafe);
  listShowTerrain.emplace_back(&next);
  shownPositions_.push_back(run);
}

void TerrainController::AddNewTerrain(bool handleSafe) {
  if (runCodeTerrain < 0) {
    TurnAround(handleSafe);
    return;
  }
  const auto& instances = SceneInstances(indexScenesNow);
  // A code without a template leaves an empty entry, and a scene shorter than the track would lay
  // an instance that is on it already; the positions after them are laid instead.
  for (std::size_t tries = 0; tries < instances.size(); ++tries) {
    if (std::size_t(runCodeTerrain) >= instances.size()) {
      // A bonus sequence is not repeated: past its end nothing more is laid and the row gets
      // shorter.
      if (Modules::useBonus) return;
      runCodeTerrain = 0;
    }
    // The guide stays within the first positions: with 4 shown the sequence goes 0, 1, 2, 3, 0.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    const int run = runCodeTerrain;
    const int chosen = ChooseInstance(run);
    // Moves on before the instance is tested, so a position that cannot be laid is passed over,
    // not tried again.
    runCodeTerrain += runFront > 0 ? 1 : -1;
    if (TerrainInformation* next = Chunk(instances[std::size_t(chosen)]); next && !next->gameObject().activeSelf()) {
      PlaceChunk(*next, run, handleSafe);
      return;
    }
    if (runCodeTerrain < 0) return;
  }
}

// A scene stored by SetBonusScene wins over the argument and is used once, which brings the run
// back to the scene it left. With none stored, a negative argument asks for a random one.
void TerrainController::SetNewScene(int indexScene) {
  const int leaving = indexScenesNow;
  show(Modules::panelFakeCity, true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  runFront = 1;
  HideTrack();

  int scene = indexScene;
  if (oldIndexScenesNow != -1) {
    scene = oldIndexScenesNow;
    oldIndexScenesNow = -1;
  }
  if (scene < 0) {
    // Any other normal scene, each as likely; with none other the run stays where it is.
    std::vector<int> others;
    for (int candidate : listIndexScenesNormal)
      if (candidate != leaving) others.push_back(candidate);
    scene = others.empty() ? leaving : others[std::size_t(eng::random().range(0, int(others.size())))];
    if (others.empty()) eng::log::warning("track: no other normal scene to change to; staying in scene {}", leaving);
  }
  indexScenesNow = scene;
  pointCodeTerrain = 0.0f;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

// The current speed is stored and set to 0 while the road is laid from its last position down.
// UpdateSpeedBack raises it again after timeShowChest, and TurnAround puts the stored speed back.
void TerrainController::SetBonusScene() {
  if (listIndexScenesBonus.empty()) {
    eng::log::warning("track: there is no bonus scene; the run stays on its track");
    return;
  }
  show(Modules::panelFakeCity, false);
  maxShowTerrainFront = originMaxShowFront + 1;
  maxShowTerrainBack = originMaxShowBack + 1;
  oldSpeedGame = Modules::speedGame;
  Modules::speedGame = 0.0f;
  runFront = -1;
  HideTrack();
  oldIndexScenesNow = indexScenesNow;

  indexScenesNow = listIndexScenesBonus[std::size_t(eng::random().range(0, int(listIndexScenesBonus.size())))];
  pointCodeTerrain = 0.0f;
  runCodeTerrain = int(SceneInstances(indexScenesNow).size()) - 1;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
  invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// Starting from 0, with nothing else changing the speed, 13 calls reach 9.75 and the 14th reaches
// 10.5 and ends the chain. TurnAround and ResetTerrain can cancel it sooner.
void TerrainController::UpdateSpeedBack() {
  Modules::speedGame += 0.75f;
  if (Modules::speedGame < 10.0f) invoke("UpdateSpeedBack", 0.25f);
}

void TerrainController::lateUpdate() {
  PushGameOver();
  MoveTrack();
}

void TerrainController::PushGameOver() {
  if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect) return;
  if (listShowTerrain.empty() || !listShowTerrain.front()) {
    // Nothing to push back: the game-over sequence goes on at once.
    Modules::runGameOverEffect = true;
    return;
  }
  if (!Modules::getPointFirst) {
    Modules::getPointFirst = true;
    pointFirst = chunkZ(*listShowTerrain.front());
  }
  for (const auto& chunk : listShowTerrain)
    if (chunk) chunk->transform().setLocalPosition(chunk->transform().localPosition() + glm::vec3(0, 0, speedEffect));
  // The push is counted in frames, not seconds. From z 0 with the defaults 0.25 and 3, 12 frames
  // reach exactly 3, which is not yet past the limit; the 13th ends it.
  if (chunkZ(*listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::MoveTrack() {
  if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
  if (Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->activeSelf() && !Modules::runAffterDownBonus) return;
  if (listShowTerrain.empty()) return;

  const float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * eng::Time::deltaTime();
  const glm::vec3 step{0.0f, 0.0f, -d * float(runFront)};
  for (const auto& chunk : listShowTerrain)
    if (chunk) chunk->transform().setLocalPosition(chunk->transform().localPosition() + step);

  const TerrainInformation* first = listShowTerrain.front().get();
  const TerrainInformation* last = listShowTerrain.back().get();
  // Forwards, with destanShowMore at 15, a first chunk 30 long goes at z -15 - 15 = -30, when its
  // far edge is 15 behind the origin. Backwards the newest chunk is watched instead: once its
  // centre reaches -15, another is needed behind it.
  const bool passed = runFront >= 1 ? first && chunkZ(*first) <= -(first->lengthTerrain * 0.5f) - destanShowMore
                                    : last && chunkZ(*last) >= -destanShowMore;
  if (passed) {
    // The front entry goes in both directions: the rearmost chunk forwards, the farthest one ahead
    // backwards. Hiding it before AddNewTerrain lets the same instance be laid again at once.
    if (first) first->gameObject().setActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    shownPositions_.erase(shownPositions_.begin());
    AddNewTerrain(true);
  }
  AddScore(d);
}
