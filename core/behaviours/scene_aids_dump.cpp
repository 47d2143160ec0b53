/*
 * Reads the hero's shadow and the two message panels into JSON, and turns text commands into calls
 * that show those messages. The dump functions only read, starting from the handles in Modules,
 * and give nulls or empty lists when an object is missing. CallMessages splits its argument at
 * semicolons, and reports failure by returning false with error filled in.
 */
#include "core/behaviours/scene_aids_dump.h"

#include <string>

#include "core/hub/modules.h"
#include "core/behaviours/shadow_fixed.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace {

// Clones of the hero's shadow template (FakeShadow) under the two pages that show a hero: one left
// behind by a hero that is gone would show here.
int shadowClones() {
  int count = 0;
  for (const Modules::ObjectRef* page : {&Modules::containMainGame, &Modules::containHighScore})
    if (*page)
      for (int i = 0; i < (*page)->childCount(); ++i)
        if ((*page)->child(i)->name() == "FakeShadow(Clone)") ++count;
  return count;
}

}  // namespace

eng::Json DumpShadow() {
  eng::Json out = {{"shown", nullptr}, {"x", nullptr}, {"y", nullptr}, {"z", nullptr}, {"on", nullptr},
                   {"clones", shadowClones()}};
  const ShadowFixed* shadow = Modules::mainCharacter ? Modules::mainCharacter->getComponent<ShadowFixed>() : nullptr;
  // No hero, no ShadowFixed on it or no clone yet: the nulls set above go out as they are, with
  // the clone count still filled in.
  if (!shadow || !shadow->shadowShow) return out;
  const glm::vec3 at = shadow->shadowShow->transform().position();
  out["shown"] = shadow->shadowShow->activeInHierarchy();
  out["x"] = at.x;
  out["y"] = at.y;
  out["z"] = at.z;
  if (const eng::GameObject* on = shadow->lyingOn()) out["on"] = on->name();
  return out;
}

namespace {

eng::Json dumpPanel(const Modules::ObjectRef& panel) {
  eng::Json texts = eng::Json::array();
  // The texts are the children of the panel's second child, so a panel with fewer than two
  // children gives an empty list.
  if (panel && panel->childCount() > 1) {
    const eng::GameObject* holder = panel->child(1);
    for (int i = 0; i < holder->childCount(); ++i) {
      const eng::GameObject* text = holder->child(i);
      const auto* label = text->getComponent<eng::Label>();
      // A hidden text or one without a Label still adds an empty string, so positions in the list
      // match the child order.
      texts.push_back(label && text->activeSelf() ? label->text() : std::string());
    }
  }
  return {{"shown", panel && panel->activeInHierarchy()}, {"texts", texts}};
}

bool parseInt(std::string_view text, int& out) {
  try {
    std::size_t used = 0;
    out = std::stoi(std::string(text), &used);
    // stoi stops at the first character it can't use, so "12x" gives 12 with used at 2 of 3 and is
    // refused. Empty or out-of-range text throws and ends in the catch.
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

eng::Json DumpMessages() {
  eng::Json bonus = dumpPanel(Modules::panelTextEffectBonus);
  bonus["type"] = Modules::oldTypeMessage;
  return {{"bonus", bonus}, {"winLose", dumpPanel(Modules::panelTextEffectWinLose)}};
}

bool CallMessages(std::string_view operation, std::string_view argument, std::string& error) {
  const std::size_t cut = argument.find(';');
  int type = 0;
  // The type is checked before the operation name, so a bad number is reported first. Without a
  // semicolon, substr takes the whole argument.
  if (!parseInt(argument.substr(0, cut), type)) {
    error = "messages." + std::string(operation) + " needs a message type, not \"" + std::string(argument) + "\"";
    return false;
  }
  if (operation == "showBonusRoad") {
    Modules::ShowMessageBonusRoad(type);
    return true;
  }
  if (operation == "showWinLose") {
    std::string title;
    int bonus = 0;
    // For "2;You win;50" the rest is "You win;50" and the title ends at its index 7, leaving 50 as
    // the bonus. Title and bonus may be left out and then stay empty and 0, but a trailing
    // semicolon with nothing after it is an error.
    if (cut != std::string_view::npos) {
      const std::string_view rest = argument.substr(cut + 1);
      const std::size_t second = rest.find(';');
      title = std::string(rest.substr(0, second));
      if (second != std::string_view::npos && !parseInt(rest.substr(second + 1), bonus)) {
        error = "messages.showWinLose: the bonus of \"" + std::string(argument) + "\" is not a number";
        return false;
      }
    }
    Modules::ShowMessageWinLose(type, title, bonus);
    return true;
  }
  error = "messages has no operation " + std::string(operation);
  return false;
}
