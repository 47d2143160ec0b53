#pragma once
// The desktop host's screens: one interface root over everything the game draws, kept through
// scene loads, made from the template "HouseScreens" the first time a screen is wanted. It moves
// the house ad units' loads on in real time and takes the back key while a screen is up.
#include <vector>

#include "bridges/house_ad_unit.h"
#include "bridges/house_panel.h"
#include "engine/scene/behaviour.h"

class HouseScreens : public eng::Behaviour {
 public:
  eng::Ref<HousePanel> interstitial;
  eng::Ref<HousePanel> video;
  eng::Ref<HousePanel> banner;
  eng::Ref<HousePanel> nativeExpress;
  eng::Ref<HousePanel> quitConfirm;

  // The screens, made when first asked for; null (logged once) when the content lacks them.
  static HouseScreens* Get();
  // The screens if they were made; never makes them.
  static HouseScreens* Existing();
  // The screen that shows a unit of that kind.
  HousePanel* PanelFor(HouseAdKind kind) const;
  // Whether a screen that takes the whole screen (not the banner or the card) is up.
  bool Covering() const;
  // The back key while a covering screen is up: it closes that screen once it may be closed, and
  // never reaches the game beneath.
  bool TakeBackKey();

  static void Track(HouseAdUnit* unit);
  static void Untrack(HouseAdUnit* unit);
  void update() override;
};
