#pragma once
// The chunk pool: every instance the track will ever use, cloned once while the game loads (one
// per fixed step, so the loading page keeps drawing and can show how far it is), then hidden until
// the generator places it. The pool object survives the change to the main scene.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "track/terrain_code.h"

class CreatePoolTerrains : public eng::Behaviour {
 public:
  std::vector<eng::Template> listTypeTerrain;
  std::vector<ListCodeTerrain> listSceneTerrain;
  std::vector<ListUseTerrain> listUseTerrain;
  int totalObject = 0;
  int runTime = 0;
  bool mesStart = false;
  int indexI = 0;
  int indexJ = 0;
  std::vector<eng::Ref<eng::GameObject>> listTerrainNow;

  void awake() override;
  void fixedUpdate() override;

  void CallStart();
  // The share of instances built, 0 to 1; a pool with nothing to build is complete.
  float GetPercent() const;
  // The first template whose chunk has this code; null when none has.
  const eng::Template* FindTemplate(const std::string& code) const;

 private:
  void BuildNext();
  void SkipEmptyScenes();
};
