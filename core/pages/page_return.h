#pragma once
// How a page opened from the menu or after a run hands back to the main page: the main page is
// shown in place of the page's root; after a run the game is reset (and the next run started when
// asked), otherwise the menu just waits or starts the run.
#include "engine/scene/game_object.h"

namespace page_return {

void GoHome(eng::GameObject* pageRoot);
// The tap-to-play sound and the next run at once.
void Play(eng::GameObject* pageRoot);

}  // namespace page_return
