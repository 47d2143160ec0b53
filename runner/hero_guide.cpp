// The first run's tutorial: each step waits for one move, then shows the next instruction.
#include "core/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "runner/hero_controller.h"

void HeroController::AdvanceGuide(int step, const std::vector<std::string>& nextText, std::optional<float> arrowAngle) {
  if (Modules::gameGuide != "YES" || Modules::stepGuide != step) return;
  ++Modules::stepGuide;
  eng::GameObject* panel = Modules::panelGameGuide.get();
  if (!panel) return;
  if (eng::GameObject* text = panel->findChild("TextGuide"))
    if (auto* label = text->getComponent<eng::Label>()) {
      const auto index = std::size_t(Modules::indexLanguage);
      if (index < nextText.size()) label->setText(nextText[index]);
    }
  if (eng::GameObject* arrow = panel->findChild("ArrowGuide")) {
    if (arrowAngle)
      arrow->transform().setLocalEulerAngles({0.0f, 0.0f, *arrowAngle});
    else
      arrow->setActive(false);
  }
}
