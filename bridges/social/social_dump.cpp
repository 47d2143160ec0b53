/*
 * Reports the social state as JSON and lets scripts act on the controller. DumpSocial() only
 * reads, from the Modules globals, the race avatar and the controller; CallSocial() goes through
 * the controller's own FBlogin() and MountBoard(). A login is merely started here, and its outcome
 * shows in a later dump, once update() has taken the answer.
 */
#include "bridges/social/social_dump.h"

#include "bridges/social/facebook_controller.h"
#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/social/social.h"
#include "engine/ui/label.h"
#include "multiplayer/race_avatars.h"

namespace {

// A missing child or label reads as an empty text, the same as a label with nothing in it.
std::string labelText(eng::GameObject* row, const char* child) {
  eng::GameObject* object = row->findChild(child);
  auto* label = object ? object->getComponent<eng::Label>() : nullptr;
  return label ? label->text() : std::string();
}

// Rows are read back from the labels, not from scoresList, so the dump shows what the board
// displays.
eng::Json boardRows(const FacebookController& controller) {
  eng::Json rows = eng::Json::array();
  eng::GameObject* content = controller.panelGetInfo ? controller.panelGetInfo->findChild("Content") : nullptr;
  if (!content) return rows;
  for (int i = 0; i < content->childCount(); ++i) {
    eng::GameObject* row = content->child(i);
    rows.push_back({{"index", labelText(row, "Index")}, {"name", labelText(row, "Name")}, {"score", labelText(row, "Score")}});
  }
  return rows;
}

}  // namespace

eng::Json DumpSocial() {
  eng::Json out = {{"configured", eng::social::configured()},
                   {"loggedIn", eng::social::isLoggedIn()},
                   {"fbID", Modules::fbID},
                   {"fbName", Modules::fbName},
                   {"avatar", Modules::fbLinkAvatar},
                   {"hasAvatar", race_avatars::fbMyAvatar != nullptr},
                   {"enemies", {{"names", Modules::fbNameEnemy}, {"scores", Modules::fbHighScore}, {"avatars", Modules::fbAvatarEnemy}}}};
  const FacebookController* controller = FacebookController::Current();
  // Without a controller the dump ends here, and the keys from "board" on are absent rather than
  // null.
  if (!controller) return out;
  // Null means that there is no board; an empty array means a board with no rows to read.
  out["board"] = controller->panelGetInfo ? boardRows(*controller) : eng::Json(nullptr);
  out["boardMounted"] = controller->panelGetInfo && controller->panelGetInfo->parent() != nullptr;
  out["isPostDone"] = controller->isPostDone;
  out["isGetDone"] = controller->isGetDone;
  out["getEnemy"] = controller->getEnemy;
  out["checkScore"] = controller->checkScore;
  out["oldScore"] = controller->oldScore;
  out["postNewScore"] = controller->postNewScore;
  // Null until the first post, which keeps a posted score of 0 distinguishable from none.
  out["lastPosted"] = controller->lastPostedScore() ? eng::Json(*controller->lastPostedScore()) : eng::Json(nullptr);
  out["loginPending"] = controller->loginPending();
  out["dialogsAwaited"] = controller->dialogsAwaited();
  return out;
}

bool CallSocial(std::string_view operation, std::string_view argument, std::string& error) {
  FacebookController* controller = FacebookController::Current();
  // The operation is checked before the controller, so a misspelt name is reported as such in a
  // scene without one.
  if (operation != "login" && operation != "mountBoard") {
    error = "social has no operation " + std::string(operation) + " (it has login and mountBoard)";
    return false;
  }
  if (!controller) {
    error = "social." + std::string(operation) + " needs the social network's controller, and this scene has none";
    return false;
  }
  if (operation == "login") {
    // True says that the call was made, not that the player is logged in; "loginPending" and
    // "loggedIn" in the dump tell the rest.
    controller->FBlogin();
    return true;
  }
  // As the results page's friends tab does, under the object at the path given.
  eng::GameObject* parent = eng::World::current().findPath(argument);
  if (!parent) {
    error = "social.mountBoard: no object " + std::string(argument);
    return false;
  }
  // There are no login or loading panels to hide here, hence the nulls. A second mount of the same
  // board also fails, because the first one cleared isGetDone.
  if (!controller->MountBoard(parent, glm::vec3(0.0f), nullptr, nullptr)) {
    error = "social.mountBoard: no finished friend board yet";
    return false;
  }
  return true;
}
