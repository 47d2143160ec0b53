#pragma once
// The stand-in for the rewarded video until the advertising bridge lands: every video asked for
// is "watched" and answered true on the next frame, with a log line. It lives on the scene's
// resources object, which stays for the whole scene.
#include "engine/scene/behaviour.h"

class RewardedVideoStandIn : public eng::Behaviour {
 public:
  void update() override;
};
