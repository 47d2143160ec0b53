/*
 * Builds a controller from JSON, turning the state and trigger names in transitions into indices.
 * parse reads all states before defaultState and the transitions, because those refer to states by
 * name and may name any in the list. Triggers have no list of their own in the JSON; they are
 * gathered as the transitions are read.
 */
#include "engine/anim/animator_controller.h"

namespace eng {
namespace {

std::string stateNames(const AnimatorController& c) {
  std::string out;
  for (const auto& s : c.states) out += (out.empty() ? "" : ", ") + s.name;
  return out;
}

// Searches only the states c holds so far, so it must not run until all of them are read.
int readStateName(const AnimatorController& c, const Json& j, const std::string& at) {
  const std::string name = readName(j, at);
  const int index = c.findState(name);
  if (index < 0) throw AssetError(at, "no state named \"" + name + "\"; the states are " + stateNames(c));
  return index;
}

AnimatorState readState(const AnimatorController& c, const Json& j, const std::string& at, const AssetSource& source) {
  expectObject(j, at, {"name", "clip", "speed", "loop"});
  AnimatorState s;
  if (!j.contains("name")) throw AssetError(at, "a state needs a \"name\"");
  s.name = readName(j["name"], at + "/name");
  // The new state is not in c yet, so a match is an earlier one. Names must be unique because
  // findState returns the first match.
  if (c.findState(s.name) >= 0) throw AssetError(at + "/name", "there is already a state named \"" + s.name + "\"");
  // An inline clip of state "Shown" in controller "Dialog" is named "Dialog/Shown", so c.name must
  // be settled before states are read.
  if (j.contains("clip")) s.clip = readAsset<Clip>(j["clip"], at + "/clip", AssetSource{source.file, c.name + "/" + s.name, true});
  if (j.contains("speed")) {
    s.speed = readNumber(j["speed"], at + "/speed");
    // Exactly 0 is accepted.
    if (s.speed < 0.0f) throw AssetError(at + "/speed", "a state's speed cannot be below 0");
  }
  // The clip's own setting is the default; a "loop" field replaces it. Writing false is accepted
  // even without a clip.
  s.loop = s.clip && s.clip->loop;
  if (j.contains("loop")) {
    s.loop = readBool(j["loop"], at + "/loop");
    if (s.loop && (!s.clip || s.clip->length <= 0.0f))
      throw AssetError(at + "/loop", "only a clip with a length above 0 can loop");
  }
  return s;
}

AnimatorTransition readTransition(AnimatorController& c, const Json& j, const std::string& at) {
  expectObject(j, at, {"from", "to", "trigger", "atEnd"});
  AnimatorTransition t;
  if (!j.contains("from")) throw AssetError(at, "a transition needs \"from\": a state's name, or \"*\" for any state");
  // "*" leaves from at kAnyState, so a state that is itself named "*" cannot be picked out here.
  if (j["from"] != "*") t.from = readStateName(c, j["from"], at + "/from");
  if (!j.contains("to")) throw AssetError(at, "a transition needs \"to\": the state it enters");
  t.to = readStateName(c, j["to"], at + "/to");
  if (j.contains("atEnd")) t.atEnd = readBool(j["atEnd"], at + "/atEnd");
  if (j.contains("trigger")) {
    const std::string trigger = readName(j["trigger"], at + "/trigger");
    // Transitions naming the same trigger share one index: with "TriOpen", "TriClose", "TriOpen"
    // in list order they get 0, 1, 0.
    t.trigger = c.findTrigger(trigger);
    if (t.trigger < 0) {
      t.trigger = int(c.triggers.size());
      c.triggers.push_back(trigger);
    }
  }
  // With neither condition, dueTransition would find nothing to wait for and take the transition
  // as soon as its "from" matched.
  if (t.trigger < 0 && !t.atEnd)
    throw AssetError(at, "a transition needs a \"trigger\", \"atEnd\": true, or both");
  return t;
}

}  // namespace

int AnimatorController::findState(std::string_view n) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return int(i);
  return -1;
}

int AnimatorController::findTrigger(std::string_view n) const {
  for (std::size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i] == n) return int(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::parse(const Json& body, const AssetSource& source,
                                                                    const std::string& path) {
  expectObject(body, path, {"name", "defaultState", "states", "transitions"});
  auto c = std::make_shared<AnimatorController>();
  c->name = source.name;
  if (body.contains("name")) {
    if (!source.inlined)
      throw AssetError(path + "/name", "a controller file is named by its file; \"name\" is for inline controllers");
    c->name = readName(body["name"], path + "/name");
  }
  // Must come before the states are read, since their inline clips take this name as a prefix.
  if (c->name.empty()) c->name = "inline";

  if (!body.contains("states")) throw AssetError(path, "a controller needs \"states\": [{\"name\": ...}, ...]");
  const Json& states = body["states"];
  expectList(states, path + "/states");
  if (states.empty()) throw AssetError(path + "/states", "a controller needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i)
    c->states.push_back(readState(*c, states[i], path + "/states/" + std::to_string(i), source));

  // Left out, defaultState stays 0, which is valid because an empty list was refused above.
  if (body.contains("defaultState")) c->defaultState = readStateName(*c, body["defaultState"], path + "/defaultState");

  c->leavesAtEnd.assign(c->states.size(), 0);
  if (body.contains("transitions")) {
    const Json& list = body["transitions"];
    expectList(list, path + "/transitions");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const AnimatorTransition t = readTransition(*c, list[i], path + "/transitions/" + std::to_string(i));
      if (t.atEnd) {
        // Matches the test in dueTransition: of three states, an "atEnd" transition from "*" to
        // state 1 marks 0 and 2. A transition that also needs a trigger still counts, as the
        // trigger may be set by the time the clip ends.
        for (std::size_t s = 0; s < c->states.size(); ++s)
          if (t.from == int(s) || (t.from == AnimatorTransition::kAnyState && t.to != int(s))) c->leavesAtEnd[s] = 1;
      }
      c->transitions.push_back(t);
    }
  }
  return c;
}

}  // namespace eng
