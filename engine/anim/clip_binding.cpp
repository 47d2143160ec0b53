/*
 * Resolves the tracks of a clip against a tree of objects once, then writes their values through
 * the stored targets. The constructor walks each track's path, asks resolveProperty for the
 * component where the track needs one, and collects misfits as text instead of throwing, so the
 * tracks that fit still play. checkClipTargets runs the same binding but turns the first misfit
 * into an error. Targets point into the clip's tracks, so the clip has to outlive its binding.
 */
#include "engine/anim/clip_binding.h"

#include "engine/anim/animated_property.h"
#include "engine/base/log.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {

// Descends one name per "/" and gives null as soon as one is not found. Empty names are skipped:
// "" yields `from` itself, and "Body/" the same object as "Body".
GameObject* findByPath(GameObject& from, std::string_view path) {
  GameObject* o = &from;
  for (std::size_t start = 0; o && start <= path.size();) {
    const auto slash = path.find('/', start);
    const auto name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!name.empty()) o = o->findChild(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return o;
}

// Gives the position in the component's own list, which setAnimatedProperty later takes as its
// index, or -1. `width` is written only on a match.
int findProperty(const AnimatedProperty& p, std::string_view name, int& width) {
  const auto list = p.animatedProperties();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) {
      width = list[i].width;
      return int(i);
    }
  return -1;
}

std::string exposedProperties(const GameObject& o) {
  std::string out;
  for (int i = 0; i < o.componentCount(); ++i)
    if (const auto* p = dynamic_cast<const AnimatedProperty*>(o.component(i)))
      for (const auto& info : p->animatedProperties())
        out += (out.empty() ? "" : ", ") + std::string(info.name);
  return out.empty() ? "position, rotation, scale and active only" : "position, rotation, scale, active, " + out;
}

std::string problemAt(const ClipTrack& track, const std::string& problem) { return track.where + ": " + problem; }

}  // namespace

// Finds the component of `object` that exposes the track's property; an empty result when found.
std::string ClipBinding::resolveProperty(const ClipTrack& track, GameObject& object, Target& target) {
  // The first live component that exposes the name wins, in component order. A width mismatch
  // there ends the search with a message; later components are not tried.
  for (int i = 0; i < object.componentCount(); ++i) {
    Behaviour* c = object.component(i);
    if (!c->alive() || (!track.component.empty() && !c->classInfo().isA(track.component))) continue;
    auto* p = dynamic_cast<AnimatedProperty*>(c);
    int width = 0;
    const int index = p ? findProperty(*p, track.property, width) : -1;
    if (index < 0) continue;
    if (width != track.keys.width())
      return fmt::format("\"{}\" on \"{}\" takes {} number(s), the keys hold {}", track.property, object.name(), width,
                         track.keys.width());
    // The same component is kept twice: the Ref tells whether it still exists, the plain pointer
    // is what sample calls, so the two must be set together.
    target.component = c;
    target.property = p;
    target.index = index;
    return {};
  }
  if (!track.component.empty())
    return "\"" + object.name() + "\" has no " + track.component + " exposing \"" + track.property + "\"";
  return "\"" + object.name() + "\" has no property \"" + track.property + "\"; it has " + exposedProperties(object);
}

ClipBinding::ClipBinding(const Clip& clip, GameObject& animated, std::vector<std::string>& problems) {
  targets_.reserve(clip.tracks.size());
  for (const ClipTrack& track : clip.tracks) {
    GameObject* object = findByPath(animated, track.path);
    if (!object) {
      problems.push_back(problemAt(track, "no child \"" + track.path + "\" under \"" + animated.name() + "\""));
      continue;
    }
    // Stores the address of the track, not a copy; changing the clip's track list afterwards would
    // leave it dangling.
    Target t{&track, Ref<GameObject>(object), {}, nullptr, -1};
    if (track.target == TrackTarget::property) {
      const std::string problem = resolveProperty(track, *object, t);
      if (!problem.empty()) {
        problems.push_back(problemAt(track, problem));
        continue;
      }
    }
    targets_.push_back(t);
  }
}

void ClipBinding::sample(float time) const {
  for (const Target& t : targets_) {
    GameObject* o = t.object.get();
    // The object may have been destroyed since binding; the other tracks still apply.
    if (!o) continue;
    const glm::vec4 v = t.track->keys.evaluate(time);
    switch (t.track->target) {
      case TrackTarget::position: o->transform().setLocalPosition(glm::vec3(v)); break;
      case TrackTarget::rotation: o->transform().setLocalEulerAngles(glm::vec3(v)); break;
      case TrackTarget::scale: o->transform().setLocalScale(glm::vec3(v)); break;
      // The flag arrives as a number and is cut at one half: 0.5 shows the object, 0.4 hides it.
      case TrackTarget::active: o->setActive(v.x >= 0.5f); break;
      case TrackTarget::property:
        // The Ref must be tested first, because the plain property pointer does not notice that
        // its component is gone.
        if (t.component) t.property->setAnimatedProperty(t.index, v);
        break;
    }
  }
}

void checkClipTargets(const Clip& clip, GameObject& animated) {
  std::vector<std::string> problems;
  // Built for its list of problems alone and dropped on return; nothing is posed.
  ClipBinding binding(clip, animated, problems);
  if (!problems.empty()) throw FieldError(problems.front());
  for (const ClipEvent& e : clip.events) {
    bool handled = false;
    // Looks at the animated object's own components, not its children. A miss is only a warning
    // because the method is looked up again when the event fires, and a behaviour may have been
    // added by then.
    for (int i = 0; i < animated.componentCount() && !handled; ++i)
      handled = animated.component(i)->classInfo().findMethod(e.method) != nullptr;
    if (!handled)
      log::warning("clip \"{}\": the event at {} s calls {}, which no behaviour on \"{}\" has", clip.name, e.time, e.method,
                   animated.name());
  }
}

}  // namespace eng
