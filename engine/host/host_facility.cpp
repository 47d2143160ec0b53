// Puts the host bridge into every game: the host's answers are handed over before each frame's
// input, the host's screens take the back key first, and the dump's "host" section shows the calls and answers. Its test-only operation
// `call host.send "OBJECT METHOD"` queues an answer as the host would send it.
#include <sstream>

#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/host/host_activity.h"
#include "engine/input/input.h"

namespace eng {
namespace {

class HostSystem : public System {
 public:
  explicit HostSystem(World& world) : world_(world) {}
  // The activity goes with the app, while the world and the game's statics it may touch still stand.
  ~HostSystem() override { resetHost(); }
  void dispatchInput() override {
    deliverHostMessages(world_);
    HostActivity* activity = hostActivity();
    if (activity && input().keyWentDown(Key::back) && activity->takeBackKey()) input().takeKey(Key::back);
  }

 private:
  World& world_;
};

bool callHostSection(std::string_view operation, std::string_view argument, std::string& error) {
  std::istringstream in{std::string(argument)};
  std::string object, method, rest;
  in >> object >> method >> rest;
  if (operation != "send" || method.empty() || !rest.empty()) {
    error = "host has one operation, send \"OBJECT METHOD\"";
    return false;
  }
  sendToGame(object, method);
  return true;
}

const FacilityRegistration registerHost{"host", 6, [](App& app) {
  resetHost();
  app.addSystem(std::make_unique<HostSystem>(app.world()));
  app.dump().addSection("host", [] { return dumpHost(); }, {}, callHostSection);
}};

}  // namespace
}  // namespace eng
