// The game's rewarded videos (the timed rewards, the results page's double coins) go to the
// ad-unit manager, shown as soon as one has loaded; the handler hears false on a load or a failed
// load and true when the video was watched to its end.
#include "bridges/ads_controller.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"

void Modules::RequestRewardedVideo(std::function<void(bool)> callback) {
  if (!ADSController::Instance) {
    eng::log::warning("rewarded video: the scene has no ADSController; no video, nothing paid");
    return;
  }
  ADSController::Instance->RequestRewardBasedVideo(true, std::move(callback));
}
