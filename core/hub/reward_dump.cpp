/*
 * Lets the reward panel be read and driven through text. DumpReward reports what the panel holds
 * as JSON without changing it, while CallReward parses a grant and passes it to
 * Modules::BonusMissionsChallenge, so a grant pays out for real. Reading goes by child position
 * and must match the order that method fills: icon, amount, title.
 */
#include "core/hub/reward_dump.h"

#include <charconv>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

const eng::GameObject* part(const eng::GameObject* panel, int i) {
  if (!panel || panel->childCount() < 2) return nullptr;
  const eng::GameObject* holder = panel->child(1);
  return i < holder->childCount() ? holder->child(i) : nullptr;
}

std::string textOf(const eng::GameObject* object) {
  const auto* label = object ? object->getComponent<eng::Label>() : nullptr;
  // A prize without a title hides the title object but leaves its old words in the label, so an
  // inactive text is reported as empty.
  return label && object->activeSelf() ? label->text() : std::string();
}

bool parseInt(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12" and "-5" pass, while "12x", "+5", an empty text and a
  // number too large for int fail.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

eng::Json DumpReward() {
  const eng::GameObject* panel = Modules::panelBonus.get();
  const eng::GameObject* icon = part(panel, 0);
  const auto* picture = icon ? icon->getComponent<eng::Picture>() : nullptr;
  return {{"shown", panel && panel->activeInHierarchy()},
          {"icon", picture ? picture->spriteName() : std::string()},
          {"amount", textOf(part(panel, 1))},
          {"title", textOf(part(panel, 2))}};
}

bool CallReward(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "grant") {
    error = "reward has no operation " + std::string(operation) + "; it has grant";
    return false;
  }
  // Splits at the first semicolon: "3;50" gives kind 3 and amount 50, while "3;5;0" is refused
  // because "5;0" is not a number.
  const std::size_t cut = argument.find(';');
  int kind = 0;
  int amount = 0;
  if (cut == std::string_view::npos || !parseInt(argument.substr(0, cut), kind) ||
      !parseInt(argument.substr(cut + 1), amount)) {
    error = "reward.grant takes KIND;AMOUNT as two whole numbers, not \"" + std::string(argument) + "\"";
    return false;
  }
  Modules::BonusMissionsChallenge(kind, "", amount, glm::vec3(0.0f));
  // True means the arguments were understood and the call was made, not that a prize was paid.
  return true;
}
