#pragma once
// The loading page: hands the track pools to the state hub, fills its bar while the chunk pool is
// built, then closes its transition panel over the page and loads the main scene.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"

class LoadController : public eng::Behaviour {
 public:
  std::string nameSceneLoad = "MainGame";
  eng::Ref<eng::GameObject> poolTerrains;
  eng::Ref<eng::GameObject> poolOthers;
  eng::Ref<eng::Picture> imgProgress;
  glm::vec4 colorStart{1.0f};
  glm::vec4 colorEnd{1.0f};
  eng::Ref<eng::GameObject> effectPanel;

  void CallStart();
  void CallRun();
  void CheckProgress();
  void NextScene();
};
