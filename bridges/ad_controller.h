#pragma once
// The host bridge: asks the activity the game runs inside for its own screens, each a method
// called by name with no arguments. The activity answers, where it answers at all, with
// "QuitCallBack" sent to the bridge's object "AndroidObj".
#include "engine/scene/behaviour.h"

class ADController : public eng::Behaviour {
 public:
  static constexpr const char* kObjectName = "AndroidObj";

  // The one bridge, made on first use on its own object that survives scene loads.
  static ADController& instance();
  ~ADController() override;

  void ChaPing();
  void OnPanelCha();
  void QuitM();
  void KeFu();
  void YinSi();
  void GameVideo();
  // The host's answer to "QuitM": quit at once.
  void QuitCallBack();
};
