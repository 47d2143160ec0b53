/*
 * Loops one clip on the object's ClipPlayer from start, and checks a template for the parts that
 * start needs.
 */
#include "runner/hero_pose.h"

#include "engine/anim/clip_player.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(HeroPose) { c.field("aniPose", &HeroPose::aniPose); }

void HeroPose::start() {
  eng::ClipPlayer* player = gameObject().getComponent<eng::ClipPlayer>();
  if (!player || !aniPose) return;
  if (eng::ClipPlayback* state = player->state(aniPose)) state->setLoop(true);
  player->play(aniPose);
}

// The root and the component are tested before anything is read through them, and only the first
// problem found is reported.
std::string HeroPose::Problem(const eng::Template& pose) {
  if (!pose.root) return "no pose template";
  const HeroPose* self = pose.root->getComponent<HeroPose>();
  if (!self) return "the pose " + pose.name + " has no HeroPose";
  if (!self->aniPose) return "the pose " + pose.name + " has no clip in aniPose";
  if (!pose.root->getComponent<eng::ClipPlayer>()) return "the pose " + pose.name + " has no ClipPlayer";
  return {};
}
