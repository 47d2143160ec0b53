/*
 * Turns the JSON of one clip into a checked Clip that is read-only from then on. Clip::parse
 * settles the name first, since the messages of its tracks carry it, then reads tracks and events
 * through readTrack and readEvent, and then the length, which may depend on both. Problems found
 * on the way are thrown as AssetError at their JSON path, so a caller gets a whole clip or none.
 * Events leave in time order, which the binary search in ClipPlayback::setTime depends on.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include <fmt/format.h>

namespace eng {
namespace {

struct Channel {
  std::string_view name;
  TrackTarget target;
};
// Names that address the object itself. readTrack looks here only when the track names no
// component, so "scale" with a component stays a property of that component.
constexpr Channel kObjectChannels[] = {{"position", TrackTarget::position},
                                       {"rotation", TrackTarget::rotation},
                                       {"scale", TrackTarget::scale},
                                       {"active", TrackTarget::active}};

ClipTrack readTrack(const Json& j, const std::string& at, const AssetSource& source) {
  expectObject(j, at, {"path", "component", "property", "keys", "step"});
  ClipTrack track;
  // Kept with the track because binding happens later, when the JSON is gone, and still has to say
  // where a misfit was written.
  track.where = source.describe(Clip::kKind, at);
  if (j.contains("path")) {
    if (!j["path"].is_string()) throw AssetError(at + "/path", "expected the path of a child in quotes, or \".\"");
    track.path = j["path"].get<std::string>();
    // "." and an omitted path both end up as the empty string, which findByPath resolves to the
    // animated object.
    if (track.path == ".") track.path.clear();
  }
  if (j.contains("component")) track.component = readName(j["component"], at + "/component");
  if (!j.contains("property")) throw AssetError(at, "a track needs a \"property\"");
  track.property = readName(j["property"], at + "/property");
  if (track.component.empty())
    for (const Channel& c : kObjectChannels)
      if (c.name == track.property) track.target = c.target;

  const bool step = j.contains("step") && readBool(j["step"], at + "/step");
  if (!j.contains("keys")) throw AssetError(at, "a track needs \"keys\": [[time, value], ...]");
  track.keys = KeyCurve::parse(j["keys"], at + "/keys", step);

  const bool flag = track.target == TrackTarget::active;
  // This check and the next tie flag keys and the shown flag together both ways, so a component
  // property cannot take true/false keys either.
  if (flag && !track.keys.holdsFlags()) throw AssetError(at + "/keys", "the shown flag takes true/false keys");
  if (!flag && track.keys.holdsFlags())
    throw AssetError(at + "/keys", "true/false keys only fit the \"active\" property (the shown flag)");
  // The width of a component property depends on the component found, so
  // ClipBinding::resolveProperty compares that one later.
  if (track.target != TrackTarget::property && !flag && track.keys.width() != 3)
    throw AssetError(at + "/keys", "\"" + track.property + "\" takes keys of three numbers [x, y, z]");
  return track;
}

ClipEvent readEvent(const Json& j, const std::string& at) {
  expectObject(j, at, {"time", "method", "argument"});
  ClipEvent e;
  if (!j.contains("time")) throw AssetError(at, "an event needs a \"time\"");
  e.time = readNumber(j["time"], at + "/time");
  if (e.time < 0.0f) throw AssetError(at + "/time", "an event's time cannot be below 0");
  if (!j.contains("method")) throw AssetError(at, "an event needs the \"method\" it calls");
  e.method = readName(j["method"], at + "/method");
  if (j.contains("argument")) e.argument = readValue(j["argument"], at + "/argument");
  return e;
}

}  // namespace

std::shared_ptr<const Clip> Clip::parse(const Json& body, const AssetSource& source, const std::string& path) {
  expectObject(body, path, {"name", "length", "loop", "tracks", "events"});
  auto clip = std::make_shared<Clip>();
  clip->name = source.name;
  if (body.contains("name")) {
    if (!source.inlined)
      throw AssetError(path + "/name", "a clip file is named by its file; \"name\" is for inline clips");
    clip->name = readName(body["name"], path + "/name");
  }
  if (clip->name.empty()) throw AssetError(path, "an inline clip needs a \"name\"");
  // The source with its final name, so that messages about an inline clip's tracks use the name it
  // gave itself.
  const AssetSource named{source.file, clip->name, source.inlined};

  if (body.contains("tracks")) {
    const Json& list = body["tracks"];
    expectList(list, path + "/tracks");
    for (std::size_t i = 0; i < list.size(); ++i)
      clip->tracks.push_back(readTrack(list[i], path + "/tracks/" + std::to_string(i), named));
  }
  if (body.contains("events")) {
    const Json& list = body["events"];
    expectList(list, path + "/events");
    for (std::size_t i = 0; i < list.size(); ++i) clip->events.push_back(readEvent(list[i], path + "/events/" + std::to_string(i)));
  }

  // With keys ending at 0.5 and an event at 0.8 the length defaults to 0.8; a written length of
  // 0.6 is rejected because of that event.
  float last = 0.0f;
  for (const auto& t : clip->tracks) last = std::max(last, t.keys.lastTime());
  for (const auto& e : clip->events) last = std::max(last, e.time);
  if (body.contains("length")) {
    clip->length = readNumber(body["length"], path + "/length");
    if (clip->length < 0.0f) throw AssetError(path + "/length", "a clip's length cannot be below 0");
    // The index in the message is the place in the written list, which holds only while the events
    // are unsorted, so this has to run before the sort below.
    for (std::size_t i = 0; i < clip->events.size(); ++i)
      if (clip->events[i].time > clip->length)
        throw AssetError(path + "/events/" + std::to_string(i) + "/time",
                         fmt::format("the event comes after the clip's end at {} s", clip->length));
    for (const auto& t : clip->tracks)
      if (t.keys.lastTime() > clip->length)
        throw AssetError(path + "/length", fmt::format("a track has keys after the clip's end at {} s ({})",
                                                       clip->length, t.where));
  } else {
    clip->length = last;
  }
  // Events fire in time order; of two at one time, the one written first.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  if (body.contains("loop")) clip->loop = readBool(body["loop"], path + "/loop");
  // Needs the settled length, written or derived. setLoop can still turn looping on for a clip of
  // length 0, so ClipPlayback::wraps tests the length again.
  if (clip->loop && clip->length <= 0.0f)
    throw AssetError(path + "/loop", "a looping clip needs a length above 0 (from \"length\", its keys or its events)");
  return clip;
}

}  // namespace eng
