#include "core/pages/page_return.h"

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"

namespace {

// True when a run has just ended and the main page needs its reset.
bool leave(eng::GameObject* pageRoot) {
  if (Modules::containMainGame) Modules::containMainGame->setActive(true);
  if (pageRoot) pageRoot->setActive(false);
  return Modules::statusGame == StatusGame::over;
}

}  // namespace

namespace page_return {

void GoHome(eng::GameObject* pageRoot) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (leave(pageRoot))
    if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
}

void Play(eng::GameObject* pageRoot) {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::autoTapPlay = true;
  const bool runEnded = leave(pageRoot);
  if (PageMainGame* page = PageMainGame::Current()) runEnded ? page->ResetGame() : page->CheckTapNow();
}

}  // namespace page_return
