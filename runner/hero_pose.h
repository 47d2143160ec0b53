#pragma once
// A result pose of a hero (stunned, cheering, slumped): the hero's look alone, without its run
// behaviours, looping one clip from the moment it is shown. Hero templates name theirs in
// modelIdelStun, modelIdelWin and modelIdelLose.
#include <string>

#include "engine/anim/clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class HeroPose : public eng::Behaviour {
 public:
  eng::AnimationClip aniPose;

  void start() override;

  // What is wrong with a pose template: missing, without this behaviour, its clip or a clip
  // player to play it; empty when it is sound.
  static std::string Problem(const eng::Template& pose);
};
