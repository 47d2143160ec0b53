// The first run's tutorial: each step waits for one move, then shows the next instruction.
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "runner/guide_text.h"
#include "runner/hero_controller.h"

namespace guide_text {

void Show(const std::vector<std::string>& texts) {
  eng::GameObject* panel = Modules::panelGameGuide.get();
  eng::GameObject* text = panel ? panel->findChild("TextGuide") : nullptr;
  if (text) language_labels::SetText(text->getComponent<eng::Label>(), texts, language_labels::FontList::A);
}

void ShowBoostPointer(bool show) {
  eng::GameObject* panel = Modules::panelGameGuide.get();
  eng::GameObject* icon = panel ? panel->findChild("IconItemBuy") : nullptr;
  // Only the picture component is switched; the IconItemBuy object keeps its own active state.
  if (auto* picture = icon ? icon->getComponent<eng::Picture>() : nullptr) picture->setEnabled(show);
}

}  // namespace guide_text

// Callers may report every move, since a step that is not the current one returns at once. MoveUp
// passes 2: with stepGuide at 2 the count becomes 3 and the arrow turns to 90 degrees; the next
// jump finds 3 and changes nothing.
void HeroController::AdvanceGuide(int step, const std::vector<std::string>& nextText, std::optional<float> arrowAngle) {
  if (Modules::gameGuide != "YES" || Modules::stepGuide != step) return;
  ++Modules::stepGuide;
  guide_text::Show(nextText);
  eng::GameObject* panel = Modules::panelGameGuide.get();
  if (!panel) return;
  if (eng::GameObject* arrow = panel->findChild("ArrowGuide")) {
    // Tests whether an angle was given, not its value: 0 still turns the arrow, and only an empty
    // optional hides it.
    if (arrowAngle)
      arrow->transform().setLocalEulerAngles({0.0f, 0.0f, *arrowAngle});
    else
      arrow->setActive(false);
  }
}
