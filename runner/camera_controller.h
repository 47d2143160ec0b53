#pragma once
// The main camera during a run: it waits in the menu pose while the page's camera animator plays
// the move from the menu to the run, then follows the hero with a fixed offset on a spring whose
// lag the hero's actions change. It can be pinned to a pose for a while, and under a ceiling it
// stays low instead of rising with the hero.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

class CameraController : public eng::Behaviour {
 public:
  // Authored.
  float timeFollow = 0.25f;
  glm::vec3 originPoint{0.0f};
  glm::vec3 originAngle{0.0f};
  float heightBasic = -1.0f;
  float heightUnder = -20.7f;
  float numConver = 2.5f;
  float heightMaxAllow = 15.0f;

  // Follow state.
  float originTimeFollow = 0.25f;
  glm::vec3 originDeltaPoint{0.0f};
  glm::vec3 deltaPoint{0.0f};
  glm::vec3 deltaAngle{0.0f};
  bool mesStartFollow = false;
  glm::vec3 velocityPoint{0.0f};
  glm::vec3 velocityRotate{0.0f};
  eng::Ref<eng::GameObject> objectFollow;
  bool allowFollow = true;

  void CallStart();
  void ResetTimeFollow() { timeFollow = originTimeFollow; }
  void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
  void UpdateDeltaPoint(const glm::vec3& addMore) { deltaPoint += addMore; }
  void SetObjectFollow(eng::GameObject* newObject) { objectFollow = newObject; }
  void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay, float newTimeFollow);
  void StartAllowFollow() { allowFollow = true; }
  void ResetPointAngle();
  void CheckDoneAnimation();

  // Where the follow step aims now: the followed object's position plus the offset, lowered under
  // a ceiling.
  glm::vec3 FollowTarget() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  bool CeilingRuleApplies() const;
};
