#pragma once
// The tutorial panel's instruction, in the player's language.
#include <string>
#include <vector>

namespace guide_text {

// Shows the entry of `texts` for the current language in the panel's "TextGuide".
void Show(const std::vector<std::string>& texts);
// Shows or hides the picture that points at the head-start button.
void ShowBoostPointer(bool show);

}  // namespace guide_text
