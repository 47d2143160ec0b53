// Puts the social network into the frame: its logins and dialogs move on right after the frame's
// HTTP answers have been handed over.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/app/system.h"
#include "engine/social/social.h"

namespace eng::social {
namespace {

class SocialSystem final : public System {
 public:
  void dispatchInput() override { step(); }
};

const FacilityRegistration registerSocial{"social", 45,
                                          [](App& app) { app.addSystem(std::make_unique<SocialSystem>()); }};

}  // namespace
}  // namespace eng::social
