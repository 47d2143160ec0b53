#pragma once
// How every dialog of the game opens and closes: the opener shows the root and sets "TriOpen";
// closing sets "TriClose", and the dialog's closing animation hides the root at its end.
#include "engine/scene/game_object.h"

namespace dialog_open {

void Open(eng::GameObject* dialog);
void Close(eng::GameObject* dialog);
bool IsShown(const eng::GameObject* dialog);

}  // namespace dialog_open
