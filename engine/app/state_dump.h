#pragma once
// The state dump: one JSON object that scripts read with `expect`, `until` and `dump`. The engine
// fills "frame", "time" and "realtime"; the game and the engine's facilities add sections.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

namespace eng {

class World;

class StateDump {
 public:
  using Getter = std::function<Json()>;
  // Sets one member of the section from its text form; false with a message when it cannot.
  using Setter = std::function<bool(std::string_view member, std::string_view value, std::string& error)>;
  // Runs one of the section's operations by name, with an optional argument as text.
  using Caller = std::function<bool(std::string_view operation, std::string_view argument, std::string& error)>;

  void addSection(std::string name, Getter get, Setter set = {}, Caller call = {});
  Json full(World& world) const;
  // A dotted path into the dump ("Modules.statusGame", "hero.lane", "list.0"), or
  // "obj:PATH:Class.field" for a registered field of a behaviour on the object at PATH.
  std::optional<Json> lookup(World& world, std::string_view path, std::string& error) const;
  bool set(std::string_view path, std::string_view value, std::string& error) const;
  // "SECTION.OPERATION" through the section's caller, or "obj:PATH:Class.Method" for a registered
  // method of a behaviour on the object at PATH (the argument converts as a named message's does).
  bool call(World& world, std::string_view target, std::string_view argument, std::string& error) const;

 private:
  struct Section {
    Getter get;
    Setter set;
    Caller call;
  };
  std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace eng
