/*
 * Plays one clip at a time on a game object, keeping a ClipPlayback for each clip it has taken in.
 * play and stop only switch current_; time moves when animateAll visits the enabled players.
 * generation_ counts those switches, so that an event whose method changes the clip stops the step
 * that fired it.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
ActiveList<ClipPlayer>& activePlayers() {
  static ActiveList<ClipPlayer> list;
  return list;
}
}  // namespace

ClipPlayer::~ClipPlayer() { activePlayers().remove(activeIndex_); }

void ClipPlayer::onEnable() { activePlayers().add(*this, activeIndex_); }

void ClipPlayer::onDisable() { activePlayers().remove(activeIndex_); }

// Runs once, from awake or from an earlier play or state call, whichever comes first; clips put in
// the field later are not picked up here.
void ClipPlayer::bind() {
  if (bound_) return;
  bound_ = true;
  for (const AnimationClip& clip : clips.value)
    if (clip) add(clip);
}

int ClipPlayer::find(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name() == name) return int(i);
  return -1;
}

// Compares the asset, not the name. Two different clips may share a name, and find then gives the
// one taken in first.
int ClipPlayer::add(const AnimationClip& clip) {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->clip() == clip) return int(i);
  states_.push_back(std::make_unique<ClipPlayback>(clip, gameObject()));
  return int(states_.size()) - 1;
}

bool ClipPlayer::play(std::string_view name) {
  bind();
  const int index = find(name);
  if (index < 0) {
    // Remembers the name so that a call repeated every frame logs once.
    if (std::find(unknownNames_.begin(), unknownNames_.end(), name) == unknownNames_.end()) {
      unknownNames_.emplace_back(name);
      log::error("the clip player on \"{}\" has no clip named \"{}\"", gameObject().name(), name);
    }
    return false;
  }
  start(index);
  return true;
}

bool ClipPlayer::play(const AnimationClip& clip) {
  if (!clip) return false;
  bind();
  start(add(clip));
  return true;
}

void ClipPlayer::start(int index) {
  if (current_ == index) return;
  // Rewinding the clip being left makes it start from 0 when it is next played.
  if (current_ >= 0) states_[std::size_t(current_)]->rewind();
  current_ = index;
  ++generation_;
}

void ClipPlayer::stop() {
  if (current_ < 0) return;
  states_[std::size_t(current_)]->rewind();
  current_ = -1;
  ++generation_;
}

bool ClipPlayer::isPlaying(std::string_view name) const { return current_ >= 0 && states_[std::size_t(current_)]->name() == name; }

ClipPlayback* ClipPlayer::state(std::string_view name) {
  bind();
  const int index = find(name);
  return index < 0 ? nullptr : states_[std::size_t(index)].get();
}

ClipPlayback* ClipPlayer::state(const AnimationClip& clip) {
  if (!clip) return nullptr;
  bind();
  return states_[std::size_t(add(clip))].get();
}

// The first generation_ is passed by reference and the second by value, before the event runs.
bool ClipPlayer::clipEvent(const ClipEvent& event) { return sendClipEvent(*this, event, generation_, generation_); }

void ClipPlayer::advance(float seconds) {
  if (current_ < 0) return;
  // This reference stays valid if an event adds a clip, because states_ holds pointers and only
  // those move.
  ClipPlayback& playback = *states_[std::size_t(current_)];
  const ClipPlayback::Step step = playback.advance(seconds, false, *this);
  // After an interruption current_ may already name another clip, so it must not be cleared below.
  if (step.interrupted || !playback.finished()) return;
  // Resets the time without sampling, so the object keeps the end pose that advance wrote.
  playback.rewind();
  current_ = -1;
}

void ClipPlayer::animateAll(World& world) {
  const Clock& clock = world.clock();
  activePlayers().visit([&](ClipPlayer& p) {
    // The list is shared by all worlds, so players of other worlds are passed over.
    if (&p.gameObject().world() == &world) p.advance(p.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
  });
}

// Puts the list position before the message, as in "item 2: ..."; empty entries are skipped but
// still counted.
void checkAgainstTree(const std::vector<AnimationClip>& clips, GameObject& animated) {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (!clips[i]) continue;
    try {
      checkClipTargets(*clips[i], animated);
    } catch (const FieldError& e) {
      throw FieldError("item " + std::to_string(i) + ": " + e.what());
    }
  }
}

ENG_REGISTER(ClipPlayer) { c.field("clips", &ClipPlayer::clips).field("unscaledTime", &ClipPlayer::unscaledTime); }

}  // namespace eng
