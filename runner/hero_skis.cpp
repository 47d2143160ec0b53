// The hoverboard: started from the stock with a double tap, it takes one hit for the hero (the
// way ahead is cleared and the chaser falls back) and ends with its timer.
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "localisation/all_languages.h"
#include "runner/clear_way.h"
#include "runner/guide_text.h"
#include "runner/hero_controller.h"

namespace {
using Kind = TypeAniRun;

// The board's run family of a running family; the others keep theirs.
Kind boardFamily(Kind family) {
  if (family == Kind::runMagnet) return Kind::runSkisMagnet;
  if (family == Kind::runNormal) return Kind::runSkis;
  return family;
}
}  // namespace

void HeroController::UseSkis() {
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
    return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 4) {
    Modules::stepGuide = 5;
    AllLanguages::EnsureBuilt();
    if (Modules::totalHeadStart >= 1) {
      // The tutorial goes on with the head start.
      Modules::SetAllowHoverbike(true);
      guide_text::Show(AllLanguages::playUseHoverbike);
      guide_text::ShowBoostPointer(true);
    } else {
      guide_text::Show(AllLanguages::playBeginMove);
      Modules::gameGuide = "NO";
      Modules::SaveGameGuide();
      invoke("RemoveGuide", 1.0f);
    }
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;

  Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
  const auto& icons = Modules::listIconItem;
  Modules::SetPanelShowItem(TypeItems::hoverboard, icons.empty() ? std::string() : icons[0]);
  Modules::useSkis = true;
  Modules::totalSkis -= 1;
  Modules::SaveSkis();
  skisNow = Modules::SetModelUseItem(&gameObject(), codeBody, mySkis.root.get(), "Skis", true);

  const Kind family = boardFamily(typeAniRun);
  if (!aniCallSkis) {
    RemoveSpeedSlow();
    if (family != typeAniRun) {
      typeAniRun = family;
      CallAniNew(ClipOfKind(family), family, true, 1.0f, 0.0f, -1.0f);
    }
  } else {
    typeAniRun = family;
    // The board's run clip follows once the call is over.
    PlayAniKind(Kind::callSkis);
  }
  ResetDown(false, false);
}

void HeroController::RebornSkis() {
  if (Modules::parSkisCollider) Modules::parSkisCollider->play(true);
  Modules::PlayAudioClipFree(Modules::audioParColSkis, false);

  clear_way::Around(Position(), Modules::rangeReborn * Modules::speedGame);
  EndBoard();
  Modules::distanceEnemy = 2;
  statusHero = StatusHero::run;
}

void HeroController::EndBoard() {
  // The board's panel ends the board when it closes; without one the board ends here.
  if (!RemoveProgress(TypeItems::hoverboard)) RemoveSkisItem(true);
}

void HeroController::RemoveSkisItem(bool setAni) {
  Modules::useSkis = false;
  Modules::RemoveModelUseItem(Modules::mainCharacter.get(), "Skis");
  skisNow = nullptr;
  if (setAni) SetAniRemoveSkis();
}

void HeroController::RemoveGuide() {
  if (Modules::panelGameGuide) Modules::panelGameGuide->setActive(false);
  if (PageMainGame* page = PageMainGame::Current()) page->ShowMissionsChallenge();
}
