#include "core/profile/load_data_game.h"

#include <algorithm>

#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/class_registry.h"
#include "engine/time/clock.h"

// Before every other wake of the scene: they read the profile.
ENG_REGISTER(LoadDataGame) { c.field("listResources", &LoadDataGame::listResources).order(-100); }

void LoadDataGame::awake() {
  // The screen sleeps as the system says.
  eng::Device::setNeverSleep(false);
  eng::Time::setTimeScale(1.0f);

  eng::Prefs& prefs = eng::prefs();
  Modules::totalUseGame = prefs.getInt("SaveTotalUseGame", 0);
  if (Modules::totalUseGame == 0) {
    // The first free hoverboard and key count from the very first start.
    Modules::SaveNewDateTime("GetSkis");
    Modules::SaveNewDateTime("GetKey");
  }
  Modules::totalUseGame = std::min(Modules::totalUseGame + 1, 1000);
  prefs.setInt("SaveTotalUseGame", Modules::totalUseGame);
  prefs.commit();

  Modules::LoadDataSave();
  Modules::listResources = listResources;
}
