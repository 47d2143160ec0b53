#include "engine/app/state_dump.h"

#include <cstdlib>

#include "engine/scene/world.h"

namespace eng {
namespace {

Json engineSection(World& world, std::string_view name) {
  if (name == "frame") return world.clock().frameCount();
  if (name == "time") return world.clock().time();
  if (name == "realtime") return world.clock().unscaledTime();
  return nullptr;
}

bool isEngineSection(std::string_view name) { return name == "frame" || name == "time" || name == "realtime"; }

std::optional<Json> lookupBehaviourField(World& world, std::string_view target, std::string& error) {
  // obj:PATH:Class.field — the path may itself hold '/' but not ':'.
  const auto colon = target.rfind(':');
  if (colon == std::string_view::npos) {
    error = "expected obj:PATH:Class.field";
    return std::nullopt;
  }
  const std::string_view path = target.substr(0, colon);
  const std::string_view member = target.substr(colon + 1);
  const auto dot = member.find('.');
  if (dot == std::string_view::npos) {
    error = "expected obj:PATH:Class.field";
    return std::nullopt;
  }
  GameObject* object = world.findPath(path);
  if (!object) {
    error = "no object at " + std::string(path);
    return std::nullopt;
  }
  const std::string_view className = member.substr(0, dot);
  const std::string_view fieldName = member.substr(dot + 1);
  Behaviour* b = object->getComponent(className);
  if (!b) {
    error = std::string(path) + " has no " + std::string(className);
    return std::nullopt;
  }
  const FieldInfo* f = b->classInfo().findField(fieldName);
  if (!f) {
    error = std::string(className) + " has no registered field " + std::string(fieldName);
    return std::nullopt;
  }
  return f->dump(*b);
}

}  // namespace

void StateDump::addSection(std::string name, Getter get, Setter set) {
  sections_[std::move(name)] = Section{std::move(get), std::move(set)};
}

Json StateDump::full(World& world) const {
  Json dump = Json::object();
  for (const auto& [name, section] : sections_) dump[name] = section.get();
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
  std::string walked(head);
  while (!rest.empty()) {
    const auto next = rest.find('.');
    const std::string key(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    if (value.is_object() && value.contains(key)) {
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
  return it->second.set(path.substr(dot + 1), value, error);
}

}  // namespace eng
