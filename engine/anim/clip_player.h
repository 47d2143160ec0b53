#pragma once
// The clip player: plays one clip at a time on its object, by name, replacing the clip that was
// playing (no blending, no queue). Each clip has a state with its speed, time and wrap, which game
// code may set before playing it:
//
//   if (ClipPlayback* s = player->state(clip)) { s->setSpeed(1.75f); s->rewind(); s->setLoop(false); }
//   player->play(clip);
//
// In content: {"class": "ClipPlayer", "clips": ["HeroRun", "HeroJump", {inline clip}],
// "unscaledTime": false}. Clips run on game time, so they stop while the time scale is 0, unless
// the player runs on unscaled time. A clip that plays once stops at its end, leaving the pose of
// its end, and rewinds; playing a clip that is already playing lets it go on. The listed clips are
// taken in when the player wakes; play(clip) and state(clip) take in any other.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/active_list.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_playback.h"
#include "engine/anim/owner_checked_field.h"
#include "engine/scene/behaviour.h"

namespace eng {

class World;

class ClipPlayer : public Behaviour, private ClipEventSink {
 public:
  ~ClipPlayer() override;

  OwnerCheckedField<std::vector<AnimationClip>> clips{{}, this};
  bool unscaledTime = false;

  // False, with one log line per name, when the player has no clip of that name.
  bool play(std::string_view name);
  // Plays a clip, taking it into the player first if it is new to it.
  bool play(const AnimationClip& clip);
  void stop();
  bool isPlaying() const { return current_ >= 0; }
  bool isPlaying(std::string_view name) const;
  // The state of a clip of the player, to set its speed, time and wrap; null when it has none.
  ClipPlayback* state(std::string_view name);
  // The state of a clip, taking the clip into the player first if it is new to it.
  ClipPlayback* state(const AnimationClip& clip);
  // The clip playing, or null.
  const ClipPlayback* playing() const { return current_ >= 0 ? states_[std::size_t(current_)].get() : nullptr; }

  // The animation step of the frame: every shown, enabled player of `world` moves on.
  static void animateAll(World& world);

 private:
  void awake() override { bind(); }
  void onEnable() override;
  void onDisable() override;
  bool clipEvent(const ClipEvent& event) override;

  void bind();
  int find(std::string_view name) const;
  int add(const AnimationClip& clip);
  void start(int index);
  void advance(float seconds);

  // Stable addresses: an event may take a new clip into the player while another one runs.
  std::vector<std::unique_ptr<ClipPlayback>> states_;
  std::vector<std::string> unknownNames_;
  int current_ = -1;
  bool bound_ = false;
  unsigned generation_ = 0;
  int activeIndex_ = -1;
};

void checkAgainstTree(const std::vector<AnimationClip>& clips, GameObject& animated);

}  // namespace eng
