/*
 * Holds two process-wide tables, install callbacks added by registration objects and host
 * factories keyed by kind, and runs the callbacks in order on request.
 */
#include "engine/app/facility.h"

#include <algorithm>
#include <map>
#include <vector>

namespace eng {
namespace {
struct Entry {
  std::string name;
  int order;
  std::function<void(App&)> install;
};
// Built on first use, so a static registration in another source file finds a live list whatever
// the initialisation order.
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}
std::map<HostKind, HostFactory>& factories() {
  static std::map<HostKind, HostFactory> map;
  return map;
}
}  // namespace

FacilityRegistration::FacilityRegistration(std::string name, int order, std::function<void(App&)> install) {
  entries().push_back({std::move(name), order, std::move(install)});
}

void installFacilities(App& app) {
  std::vector<Entry> sorted = entries();
  // Stable, so entries of equal order install in the sequence they registered.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (auto& e : sorted) e.install(app);
}

void setHostFactory(HostKind kind, HostFactory factory) { factories()[kind] = std::move(factory); }

const HostFactory* hostFactory(HostKind kind) {
  auto it = factories().find(kind);
  return it == factories().end() ? nullptr : &it->second;
}

}  // namespace eng
