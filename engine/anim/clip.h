#pragma once
// A clip: keyframed tracks on the animated object, its named children and the properties their
// components expose, and events that call methods by name at given times. A clip is the content
// file clips/NAME.json (loaded once, by name) or is written inline where a field takes one.
//
// {
//   "length": 1.0,       seconds; optional, the time of the last key or event by default
//   "loop": false,       whether it wraps (the player may change it); a looping clip needs a length
//   "tracks": [
//     {"path": "Body/Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 45]]]},
//     {"path": ".", "property": "active", "keys": [[0, true], [0.9, false]]},
//     {"path": "Panel", "component": "FadeGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}
//   ],
//   "events": [{"time": 0, "method": "PlayAudioShow"}, {"time": 1, "method": "Count", "argument": 3}]
// }
//
// "path" names a child of the animated object, and its children after "/" ("." or omitted: the
// object itself). "property" is one of the object's own, "position", "rotation" (Euler degrees)
// and "scale" (local, three numbers each) and "active" (the shown flag, true/false keys), or a
// property a component of that object exposes through AnimatedProperty; "component" names the
// component's class when several could answer, and always picks the component over the object.
// Between keys a value follows a straight line; "step": true holds each key until the next one,
// as the shown flag always does. Keys are in key_curve.h.
// An event calls its method, with its argument if it has one, on every behaviour of the animated
// object that has a method of that name, each time a pass of the clip reaches its time.
// An inline clip takes "name" too; a clip file is named by its file.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/asset_ref.h"
#include "engine/anim/key_curve.h"
#include "engine/scene/value.h"

namespace eng {

enum class TrackTarget { position, rotation, scale, active, property };

struct ClipTrack {
  std::string path;       // of the child, "" for the animated object itself
  std::string component;  // class of the component that exposes the property; may be empty
  std::string property;
  TrackTarget target = TrackTarget::property;
  KeyCurve keys;
  std::string where;  // the clip, file and JSON path that wrote it, for messages
};

struct ClipEvent {
  float time = 0.0f;
  std::string method;
  Value argument;
};

struct Clip {
  static constexpr const char* kFolder = "clips";
  static constexpr const char* kKind = "clip";

  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // in time order

  // Throws AssetError at the path of the problem.
  static std::shared_ptr<const Clip> parse(const Json& body, const AssetSource& source, const std::string& path);
};

// What game behaviours keep in a clip field; a list of clips is std::vector<AnimationClip>.
using AnimationClip = AssetRef<Clip>;

}  // namespace eng
