/*
 * Owns the one set of host panels and the list of live ad units. Get() makes the panels on first
 * need, while Existing() only looks, so a unit being destroyed never creates them. update() ticks
 * the units, which means loads advance only once the panels have been made.
 */
#include "bridges/house_screens.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

ENG_REGISTER(HouseScreens) {
  c.field("interstitial", &HouseScreens::interstitial)
      .field("video", &HouseScreens::video)
      .field("banner", &HouseScreens::banner)
      .field("nativeExpress", &HouseScreens::nativeExpress)
      .field("quitConfirm", &HouseScreens::quitConfirm);
}

namespace {

constexpr const char* kTemplate = "HouseScreens";

// Built on first use, so a unit can register whatever order static objects are constructed in.
std::vector<HouseAdUnit*>& units() {
  static std::vector<HouseAdUnit*> list;
  return list;
}

eng::Ref<HouseScreens>& made() {
  static eng::Ref<HouseScreens> screens;
  return screens;
}

}  // namespace

HouseScreens* HouseScreens::Get() {
  if (made()) return made().get();
  eng::World& world = eng::World::current();
  const eng::Template original = world.findTemplate(kTemplate);
  if (!original) {
    // Get() searches again on each call while the template is missing; the flag keeps the error to
    // one line.
    static bool logged = false;
    if (!logged) eng::log::error("host: the content has no template {}; the host shows no screens", kTemplate);
    logged = true;
    return nullptr;
  }
  eng::GameObject* root = world.instantiate(original, glm::vec3(0.0f));
  world.keepThroughSceneLoads(root);
  made() = eng::Ref<HouseScreens>(root->getComponent<HouseScreens>());
  return made().get();
}

HouseScreens* HouseScreens::Existing() { return made().get(); }

HousePanel* HouseScreens::PanelFor(HouseAdKind kind) const {
  switch (kind) {
    case HouseAdKind::banner: return banner.get();
    case HouseAdKind::interstitial: return interstitial.get();
    case HouseAdKind::nativeExpress: return nativeExpress.get();
    case HouseAdKind::rewardedVideo: return video.get();
  }
  // Reached only by a value outside the enum. Callers test for null in any case, as a panel may be
  // left unset.
  return nullptr;
}

bool HouseScreens::Covering() const {
  for (const HousePanel* panel : {interstitial.get(), video.get(), quitConfirm.get()})
    if (panel && panel->IsOpen()) return true;
  return false;
}

bool HouseScreens::TakeBackKey() {
  // The screen opened last lies on top.
  for (HousePanel* panel : {quitConfirm.get(), video.get(), interstitial.get()})
    if (panel && panel->IsOpen()) {
      panel->ButtonClose();
      // True even when ButtonClose() refused because the panel is not closable yet.
      return true;
    }
  return false;
}

void HouseScreens::Track(HouseAdUnit* unit) { units().push_back(unit); }

void HouseScreens::Untrack(HouseAdUnit* unit) { std::erase(units(), unit); }

void HouseScreens::update() {
  const float seconds = eng::Time::unscaledDeltaTime();
  // A unit's event may make or drop units.
  const std::vector<HouseAdUnit*> now = units();
  // The loop walks a copy because a handler that makes a unit grows the live list and could
  // invalidate its iterators. Each pointer is looked up in the live list before use, since an
  // earlier handler may have destroyed that unit.
  for (HouseAdUnit* unit : now)
    if (std::find(units().begin(), units().end(), unit) != units().end()) unit->tick(seconds);
}
