// Puts the reminders into every game: the schedule of the data folder is read at start, what falls
// due shows (looked at once a second of real time), and the dump's "notifications" section lists it.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/notify/notifications.h"
#include "engine/time/clock.h"

namespace eng {
namespace {

class NotifySystem : public System {
 public:
  void endFrame() override {
    sinceCheck_ += Time::unscaledDeltaTime();
    if (sinceCheck_ < 1.0f) return;
    sinceCheck_ = 0.0f;
    Notifications::showDue();
  }

 private:
  float sinceCheck_ = 0.0f;
};

const FacilityRegistration registerNotify{"notifications", 7, [](App& app) {
  Notifications::configure(app.dataDir(), !app.options().script);
  app.addSystem(std::make_unique<NotifySystem>());
  app.dump().addSection("notifications", [] { return Notifications::dump(); });
}};

}  // namespace
}  // namespace eng
