/*
 * Paints an error on a row's label, if it has one, and schedules the button's own restore.
 */
#include "progression/status_line.h"

#include "engine/scene/game_object.h"

namespace status_line {

void ShowError(eng::Behaviour& button, eng::Label* line, const std::string& text, glm::vec4 errorColor) {
  if (line) {
    line->gameObject().setActive(true);
    line->setText(text);
    line->setColor(errorColor);
  }
  // Scheduled even without a label, because the restore may also bring back other things the
  // button hid.
  button.invoke("ReturnValueTotal", kErrorSeconds);
}

bool InError(const eng::Label* line, glm::vec4 errorColor) { return line && line->color() == errorColor; }

}  // namespace status_line
