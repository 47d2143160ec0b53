// The run's two big messages: the bonus road (or a win or lose in the bonus road's style) and the
// online race's result. Each panel's second child holds its texts, each text with a Gradient
// whose end colour says how the message reads.
#include <glm/glm.hpp>
#include <string>

#include "core/behaviours/gradient.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"

namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOrange{1.0f, 0.59f, 0.0f, 1.0f};

// The i-th text of the panel's second child; null when the panel lacks it.
eng::GameObject* textAt(eng::GameObject& panel, int i) {
  if (panel.childCount() < 2) return nullptr;
  eng::GameObject* texts = panel.child(1);
  return i < texts->childCount() ? texts->child(i) : nullptr;
}

eng::Label* labelOf(eng::GameObject* text) { return text ? text->getComponent<eng::Label>() : nullptr; }

void showText(eng::GameObject* text, const AllLanguages::Texts& words, glm::vec4 endColor) {
  if (!text) return;
  if (auto* gradient = text->getComponent<Gradient>()) gradient->SetEndColor(endColor);
  language_labels::SetText(labelOf(text), words, language_labels::FontList::A);
}

void play(eng::GameObject& panel, const char* state) {
  if (auto* animator = panel.getComponent<eng::Animator>()) animator->play(state);
}

bool isWinOrLose(int typeMessage) { return typeMessage == 0 || typeMessage == 1; }

}  // namespace

void Modules::ShowMessageBonusRoad(int typeMessage) {
  eng::GameObject* panel = panelTextEffectBonus.get();
  if (!panel) return;
  // A win or a lose still on screen says more than a bonus road coming up.
  if (panel->activeInHierarchy() && isWinOrLose(oldTypeMessage)) return;
  AllLanguages::EnsureBuilt();
  panel->setActive(true);
  struct Look {
    glm::vec4 color;
    const AllLanguages::Texts& top;
    const AllLanguages::Texts& down;
  };
  const Look look = typeMessage == 0   ? Look{kGreen, AllLanguages::playWinTop, AllLanguages::playWinDown}
                    : typeMessage == 1 ? Look{kRed, AllLanguages::playLoseTop, AllLanguages::playLoseDown}
                                       : Look{kOrange, AllLanguages::playBonus, AllLanguages::playRoad};
  showText(textAt(*panel, 0), look.top, look.color);
  showText(textAt(*panel, 1), look.down, look.color);
  play(*panel, "TextEffectBonusRoadRun");
  oldTypeMessage = typeMessage;
}

void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
  eng::GameObject* panel = panelTextEffectWinLose.get();
  if (!panel) return;
  AllLanguages::EnsureBuilt();
  panel->setActive(true);
  if (typeMessage == 1)
    showText(textAt(*panel, 0), AllLanguages::playYouLose, kRed);
  else if (typeMessage == 0)
    showText(textAt(*panel, 0), AllLanguages::playYouWin, kGreen);

  eng::GameObject* title = textAt(*panel, 1);
  eng::GameObject* bonus = textAt(*panel, 2);
  const bool paid = valueBonus >= 1 && !textTitle.empty();
  for (eng::GameObject* text : {title, bonus})
    if (text) text->setActive(paid);
  if (paid) {
    const std::string& coins = language_labels::TextOf(AllLanguages::playCoins);
    const std::string bonusLine = "+" + std::to_string(valueBonus) + " " + coins;
    for (auto [text, words] : {std::pair{title, textTitle}, std::pair{bonus, bonusLine}})
      if (eng::Label* label = labelOf(text)) {
        language_labels::SetFont(label, language_labels::FontList::A);
        label->setText(words);
      }
    totalCoin += valueBonus;
    SaveCoin();
  }
  play(*panel, "TextEffectWinLoseRun");
}
