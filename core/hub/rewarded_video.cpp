/*
 * Queues each video request with the frame it was made on and answers it from update on a later
 * frame. Modules::RequestRewardedVideo fills the list and the behaviour's update empties it.
 */
#include "core/hub/rewarded_video.h"

#include <cstdint>
#include <vector>

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/time/clock.h"

ENG_REGISTER(RewardedVideoStandIn) {}

namespace {

struct Request {
  std::function<void(bool)> callback;
  std::int64_t frame;
};
std::vector<Request> pending;

}  // namespace

void Modules::RequestRewardedVideo(std::function<void(bool)> callback) {
  pending.push_back({std::move(callback), eng::Time::frameCount()});
}

void RewardedVideoStandIn::update() {
  const std::int64_t frame = eng::Time::frameCount();
  std::vector<Request> due;
  std::erase_if(pending, [&](Request& request) {
    if (request.frame >= frame) return false;
    due.push_back(std::move(request));
    return true;
  });
  // The callbacks run from a local list after the erase is over, so one that asks for another
  // video can add to pending.
  for (Request& request : due) {
    eng::log::info("rewarded video: no video service yet; counted as watched");
    request.callback(true);
  }
}
