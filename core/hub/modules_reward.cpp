// The reward panel: the prize of a mission, a challenge or the bonus road's chest, paid through
// the reward table and shown for a moment in the middle of the screen. The panel's second child
// holds the prize's picture, its amount and its title.
#include <string>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hub/reward_grant.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

// The animator state that shows the panel and hides it again at its end.
constexpr const char* kShowState = "PanelBonusShow";

eng::GameObject* part(eng::GameObject& panel, int i) {
  if (panel.childCount() < 2) return nullptr;
  eng::GameObject* holder = panel.child(1);
  return i < holder->childCount() ? holder->child(i) : nullptr;
}

}  // namespace

void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus, glm::vec3 pointShow) {
  (void)pointShow;  // every caller passes the zero vector; the panel has its own place
  const std::optional<int> granted = reward_grant::Grant(indexBonus, valueBonus);
  eng::GameObject* panel = panelBonus.get();
  // Nothing paid, nothing to show.
  if (!granted || !panel) return;
  panel->setActive(true);
  if (eng::GameObject* titleText = part(*panel, 2)) {
    titleText->setActive(!title.empty());
    if (auto* label = titleText->getComponent<eng::Label>(); label && !title.empty()) {
      label->setText(title);
      language_labels::SetFont(label, language_labels::FontList::A);
    }
  }
  if (eng::GameObject* icon = part(*panel, 0))
    if (auto* picture = icon->getComponent<eng::Picture>())
      picture->setSprite(std::size_t(indexBonus) < listIconBonus.size() ? listIconBonus[std::size_t(indexBonus)]
                                                                        : std::string());
  if (eng::GameObject* amount = part(*panel, 1))
    if (auto* label = amount->getComponent<eng::Label>()) label->setText("x" + std::to_string(*granted));
  // A second prize while the first is shown starts the panel's time again.
  if (auto* animator = panel->getComponent<eng::Animator>()) animator->play(kShowState);
}
