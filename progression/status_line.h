#pragma once
// A row's status line that shows an error for a second: the text in the error colour, then the
// row's own restore (a named delayed call on the row's button). A second error within the second
// does not put the restore off: the first restore already brings the line back.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace status_line {

inline constexpr float kErrorSeconds = 1.0f;

void ShowError(eng::Behaviour& button, eng::Label* line, const std::string& text, glm::vec4 errorColor);
bool InError(const eng::Label* line, glm::vec4 errorColor);

}  // namespace status_line
