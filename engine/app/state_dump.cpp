/*
 * Turns textual paths into reads, writes and calls on registered sections or on behaviours in the
 * world. Targets starting with "obj:" share one resolver that finds the object and behaviour;
 * other targets are split at the first dot, and the part before it picks the section. Section
 * getters run anew on each read, so nothing is cached between calls. Failures come back as false
 * or an empty optional, with a message in the caller's error string.
 */
#include "engine/app/state_dump.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/scene/world.h"

namespace eng {
namespace {

Json engineSection(World& world, std::string_view name) {
  if (name == "frame") return world.clock().frameCount();
  if (name == "time") return world.clock().time();
  if (name == "realtime") return world.clock().unscaledTime();
  return nullptr;
}

// Keep these names in step with engineSection, which gives null for a name it lacks, and with the
// list in full().
bool isEngineSection(std::string_view name) { return name == "frame" || name == "time" || name == "realtime"; }

// obj:PATH:Class.member — the path may itself hold '/' but not ':'. Null with a message when the
// object or the behaviour is not there.
Behaviour* findBehaviour(World& world, std::string_view target, std::string_view& member, std::string& error) {
  // Splitting at the last ':' and then at the first '.' after it lets the path contain dots.
  // "Root/Hero:Mover.speed" gives path "Root/Hero", class "Mover" and member "speed".
  const auto colon = target.rfind(':');
  const auto dot = colon == std::string_view::npos ? colon : target.find('.', colon);
  if (dot == std::string_view::npos) {
    error = "expected obj:PATH:Class.member";
    return nullptr;
  }
  const std::string_view path = target.substr(0, colon);
  GameObject* object = world.findPath(path);
  if (!object) {
    error = "no object at " + std::string(path);
    return nullptr;
  }
  const std::string_view className = target.substr(colon + 1, dot - colon - 1);
  // This view points into target's characters, so it is valid only as long as they are.
  member = target.substr(dot + 1);
  Behaviour* b = object->getComponent(className);
  if (!b) error = std::string(path) + " has no " + std::string(className);
  return b;
}

std::optional<Json> lookupBehaviourField(World& world, std::string_view target, std::string& error) {
  std::string_view fieldName;
  Behaviour* b = findBehaviour(world, target, fieldName, error);
  if (!b) return std::nullopt;
  const std::string_view className = b->classInfo().name;
  const FieldInfo* f = b->classInfo().findField(fieldName);
  if (!f) {
    error = std::string(className) + " has no registered field " + std::string(fieldName);
    return std::nullopt;
  }
  return f->dump(*b);
}

// A script's argument as a named message would carry it: a number, true or false, or a text.
// Nothing for a number no method can take: a whole number beyond 32 bits, or one beyond a float.
std::optional<Value> argumentValue(std::string_view text) {
  if (text.empty()) return Value{};
  if (text == "true" || text == "false") return Value{text == "true"};
  const std::string s(text);
  char* end = nullptr;
  // strtoll sets errno on overflow but doesn't clear it on success; a stale ERANGE would refuse a
  // good number.
  errno = 0;
  const long long whole = std::strtoll(s.c_str(), &end, 10);
  // Reaching the end means the whole text was an integer: "12" becomes an int, while "1.5" stops
  // at the dot and goes on to strtof.
  if (*end == '\0') {
    if (errno == ERANGE || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
      return std::nullopt;
    return Value{int(whole)};
  }
  const float number = std::strtof(s.c_str(), &end);
  // strtof gives infinity for "1e50", which is refused here; text it can't read to the end, such
  // as "12abc", stays text.
  if (*end == '\0') return std::isfinite(number) ? std::optional<Value>(number) : std::nullopt;
  return Value{s};
}

}  // namespace

// Adding a name again replaces the earlier section with all its functions.
void StateDump::addSection(std::string name, Getter get, Setter set, Caller call) {
  sections_[std::move(name)] = Section{std::move(get), std::move(set), std::move(call)};
}

bool StateDump::call(World& world, std::string_view target, std::string_view argument, std::string& error) const {
  if (target.starts_with("obj:")) {
    std::string_view method;
    Behaviour* b = findBehaviour(world, target.substr(4), method, error);
    if (!b) return false;
    // Converted before the method is looked up, so an unusable number is reported even when the
    // method doesn't exist.
    const std::optional<Value> value = argumentValue(argument);
    if (!value) {
      error = "the argument " + std::string(argument) +
              " is a number no method takes (whole numbers lie within 32 bits, others within a float)";
      return false;
    }
    if (!b->callMethod(method, *value)) {
      error = b->classInfo().name + " has no registered method " + std::string(method);
      return false;
    }
    return true;
  }
  const auto dot = target.find('.');
  auto it = dot == std::string_view::npos ? sections_.end() : sections_.find(target.substr(0, dot));
  // A target without a dot also ends here, so dot is a real position below. The caller is tested
  // because invoking an empty std::function throws.
  if (it == sections_.end() || !it->second.call) {
    error = "expected obj:PATH:Class.Method or SECTION.OPERATION of a section with operations";
    return false;
  }
  return it->second.call(target.substr(dot + 1), argument, error);
}

Json StateDump::full(World& world) const {
  Json dump = Json::object();
  for (const auto& [name, section] : sections_) dump[name] = section.get();
  // Written after the sections, so the engine's values win over a section of the same name, as
  // they do in lookup.
  for (const char* name : {"frame", "time", "realtime"}) dump[name] = engineSection(world, name);
  return dump;
}

std::optional<Json> StateDump::lookup(World& world, std::string_view path, std::string& error) const {
  if (path.starts_with("obj:")) return lookupBehaviourField(world, path.substr(4), error);
  const auto dot = path.find('.');
  const std::string_view head = path.substr(0, dot);
  Json value;
  if (isEngineSection(head)) {
    value = engineSection(world, head);
  } else if (auto it = sections_.find(head); it != sections_.end()) {
    value = it->second.get();
  } else {
    error = "the dump has no section \"" + std::string(head) + "\"";
    return std::nullopt;
  }
  std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  // The part resolved so far, for the message: a failing "hero.lane.x" reports that hero.lane has
  // no member "x".
  std::string walked(head);
  while (!rest.empty()) {
    const auto next = rest.find('.');
    const std::string key(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    if (value.is_object() && value.contains(key)) {
      // Copies the child out before the value that holds it is overwritten.
      value = Json(value[key]);
    } else if (value.is_array() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
               std::stoul(key) < value.size()) {
      value = Json(value[std::stoul(key)]);
    } else {
      error = walked + " has no member \"" + key + "\"";
      return std::nullopt;
    }
    walked += "." + key;
  }
  return value;
}

bool StateDump::set(std::string_view path, std::string_view value, std::string& error) const {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) {
    error = "expected SECTION.FIELD";
    return false;
  }
  auto it = sections_.find(path.substr(0, dot));
  if (it == sections_.end() || !it->second.set) {
    error = "the dump section \"" + std::string(path.substr(0, dot)) + "\" cannot be set";
    return false;
  }
  // Only the first dot splits, so "hero.pos.x" hands the setter "pos.x".
  return it->second.set(path.substr(dot + 1), value, error);
}

}  // namespace eng
