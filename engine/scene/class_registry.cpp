/*
 * Looks up behaviour classes through two tables, name to type and type to entry. An entry's
 * description runs at its first lookup here, filling in the ClassInfo that is handed out.
 */
#include "engine/scene/class_registry.h"

namespace eng {

// The limits are checked on the JSON after loading, so when the check throws, the field has
// already been set.
void FieldInfo::read(Behaviour& b, const Json& j, LoadContext& ctx) const {
  load(b, j, ctx);
  limits.check(j);
}

const FieldInfo* ClassInfo::findField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view n) const {
  auto it = methods.find(std::string(n));
  return it == methods.end() ? nullptr : &it->second;
}

// Compares addresses along the base chain, starting with the class itself.
bool ClassInfo::isA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

bool ClassInfo::isA(std::string_view otherName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c->name == otherName) return true;
  return false;
}

// A local static is built at first call, so registrations in other files' static initialisers
// can't come before it.
std::unordered_map<std::type_index, ClassRegistry::Entry>& ClassRegistry::entries() {
  static std::unordered_map<std::type_index, Entry> table;
  return table;
}

std::unordered_map<std::string, std::type_index>& ClassRegistry::byName() {
  static std::unordered_map<std::string, std::type_index> table;
  return table;
}

// The reference survives later insertions, as an unordered_map never moves its elements; a
// description may add its base's entry while its own is in use.
ClassRegistry::Entry& ClassRegistry::entryFor(std::type_index type) {
  auto& table = entries();
  auto it = table.find(type);
  if (it == table.end()) {
    Entry e;
    e.info = std::make_unique<ClassInfo>();
    it = table.emplace(type, std::move(e)).first;
  }
  return it->second;
}

ClassInfo& ClassRegistry::describeOnce(Entry& entry) {
  if (!entry.described) {
    // Marked first: a base described from inside a derived class's description is fine, a cycle is not.
    entry.described = true;
    if (entry.describe) entry.describe(*entry.info);
  }
  return *entry.info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
  auto it = byName().find(std::string(name));
  if (it == byName().end()) return nullptr;
  return &describeOnce(entryFor(it->second));
}

// The order is the hash table's, so callers can't count on it.
std::vector<const ClassInfo*> ClassRegistry::all() {
  std::vector<const ClassInfo*> result;
  for (auto& [name, type] : byName()) result.push_back(&describeOnce(entryFor(type)));
  return result;
}

}  // namespace eng
