/*
 * Passes the game's requests to the host activity by method name, logging each one first, and
 * quits the game when the host answers. The bridge is made lazily by instance() and remembered in
 * one file-local pointer, which its destructor clears so that a later call builds a new one.
 */
#include "bridges/ad_controller.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/host/host_activity.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/world.h"

// The host sends this name as text, so the string must stay as it is even if the C++ method is
// renamed.
ENG_REGISTER(ADController) { c.method("QuitCallBack", &ADController::QuitCallBack); }

namespace {

ADController* made = nullptr;

void ask(const char* logText, const char* method) {
  eng::log::info("{}", logText);
  eng::callHost(method);
}

}  // namespace

ADController& ADController::instance() {
  if (made) return *made;
  eng::log::info("初始化");
  eng::World& world = eng::World::current();
  eng::GameObject* object = world.createObject(kObjectName);
  world.keepThroughSceneLoads(object);
  made = object->addComponent<ADController>();
  return *made;
}

ADController::~ADController() {
  if (made == this) made = nullptr;
}

void ADController::ChaPing() { ask("一个普通的插屏", "ChaPing"); }
void ADController::OnPanelCha() { ask("暂停插屏", "OnPanelCha"); }
void ADController::QuitM() { ask("退出", "QuitM"); }
void ADController::KeFu() { ask("联系客服或者更多精彩", "KeFu"); }
void ADController::YinSi() { ask("隐私政策", "YinSi"); }
void ADController::GameVideo() { ask("视频广告", "GameVideo"); }

void ADController::QuitCallBack() { eng::Device::requestQuit(); }
