#pragma once
// The root of an obstacle. Each time its chunk is placed it decides whether the obstacle stands
// there or gives way to its alternative; while armed it drives along the track if it has a speed
// of its own, sounds its horn and lights up once as it comes close to a hero in its lane, and
// hides once it is behind the hero.
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace eng {
class GameObject;
}

class BarrierController : public eng::Behaviour {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  float lengthBarrier = 0.0f;
  int percentShow = 100;
  // Along z per fixed step, times the game speed; negative drives towards the hero.
  float speedMove = 0.0f;
  ObjectRef objectOther;
  float farMoreHide = 0.0f;
  ObjectRef listLights;
  eng::AudioClipRef audioHorn;
  int percentPlay = 100;
  float distancePlay = 70.0f;
  bool statusPlay = false;
  bool startNow = false;

  // Re-arms the obstacle, or shows its alternative instead.
  void CallStart();
  // Disarms it; whoever clears obstacles hides them.
  void ResetBarrier();

  void fixedUpdate() override;

  // The near end along z: where the obstacle begins, seen from the hero.
  float NearEnd() const;

 private:
  void Hide();
  void DecideHornAndLights();
};
