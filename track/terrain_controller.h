#pragma once
// The track generator, on the main camera: keeps a short row of pooled chunks in front of the
// hero, moves it towards the hero every frame, takes away the chunk that has passed behind and
// lays the next one of the current scene in front (sometimes an alternative). It also switches
// scenes, builds the bonus road backwards, works out where the next run starts, ramps the speed up,
// turns the distance run into score and drives the high-score marker. One class over a few files:
// terrain_controller.cpp (placing, moving, scenes), terrain_restart_point.cpp (the restart point)
// and terrain_score.cpp (speed ramp, score, marker).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

class CreatePoolTerrains;
class TerrainInformation;
namespace eng {
class GameObject;
struct Sprite;
}  // namespace eng

class TerrainController : public eng::Behaviour {
 public:
  // The generator of the main scene; null outside it.
  static TerrainController* Current();

  int indexScenesNow = 0;
  std::vector<int> listIndexScenesNormal;
  std::vector<int> listIndexScenesBonus;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
  int originMaxShowFront = 4;
  int originMaxShowBack = 4;
  int runFront = 1;
  // The chunks on the track in placement order: while running forwards the first is the rearmost.
  std::vector<eng::Ref<TerrainInformation>> listShowTerrain;
  int runCodeTerrain = 0;
  float pointCodeTerrain = 0.0f;
  std::string listCodeTerrain;
  float numEditSpeed = 0.75f;
  float pointBySpeed = 1.0f;
  float timeChangeSpeed = 3.0f;
  float stepSpeedMove = 0.001f;
  float destanShowMore = 15.0f;
  eng::Template effectAvatar;
  eng::Ref<eng::GameObject> containEffectAvatar;
  eng::Ref<CreatePoolTerrains> poolTerrains;
  float oldSpeedGame = 1.0f;
  int oldIndexScenesNow = -1;
  float pointFirst = 0.0f;
  float distanEffect = 3.0f;
  float speedEffect = 0.25f;
  float oldTimeEffect = 0.0f;
  float oldTimeLoad = 0.0f;

  void awake() override;
  void start() override;
  void onDestroy() override;
  // After every other behaviour's frame step: the game-over push, the move, recycling and score.
  void lateUpdate() override;

  // --- placing and scenes (terrain_controller.cpp)
  void ResetTerrain();
  void AddNewTerrain(bool handleSafe);
  void SetNewScene(int indexScene);
  void SetBonusScene();
  void UpdateSpeedBack();

  // --- the restart point (terrain_restart_point.cpp): (scene, position, first chunk z, hero height)
  glm::vec4 GetPointRunTerrain();
  void GetListCodeTerrainNow();

  // The sequence position each chunk on the track was laid for, in the order of listShowTerrain.
  const std::vector<int>& ShownPositions() const { return shownPositions_; }

  // --- speed, score and marker (terrain_score.cpp)
  void UpdateSpeedMap();
  void CreateEffectAvatar(std::shared_ptr<const eng::Sprite> newSprite, const std::string& newName);
  // Puts a friend's picture on the marker; at most one download starts in 0.2 s.
  void LoadImage(const std::string& url);

 private:
  // The instances of a scene, one per code; empty when the pool lacks the scene.
  const std::vector<eng::Ref<eng::GameObject>>& SceneInstances(int scene) const;
  static TerrainInformation* Chunk(const eng::Ref<eng::GameObject>& instance);
  // A saved restart point that the current content cannot replay starts on the default track.
  void CheckRestartPoint();
  void HideTrack();
  void TurnAround(bool handleSafe);
  // Which instance to place for position `run`: the base one or a free alternative.
  int ChooseInstance(int run);
  int FindFreeInstance(const std::string& code, int run) const;
  void PlaceChunk(TerrainInformation& next, int run, bool handleSafe);
  void PushGameOver();
  void MoveTrack();
  void AddScore(float distance);
  void StepMarker();
  bool IsNormalScene(int scene) const;

  std::vector<int> shownPositions_;
  std::shared_ptr<const eng::Sprite> avatarPlaceholder_;
};
