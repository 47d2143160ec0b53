/*
 * Reads both dialogs through the current main page and reports their values as they last stood,
 * without working out the wait again. Without a page the whole section is null; a missing dialog
 * or controller makes just its own entry null.
 */
#include "progression/cooldown_dump.h"

#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "progression/cooldown_reward.h"

namespace {

eng::Json dumpDialog(const eng::Ref<eng::GameObject>& dialog) {
  const CooldownReward* cooldown = dialog ? dialog->getComponent<CooldownReward>() : nullptr;
  if (!cooldown) return nullptr;
  return eng::Json{{"ratio", cooldown->Ratio()},
                   {"ready", cooldown->AllowClick()},
                   {"status", cooldown->textStatus ? eng::Json(cooldown->textStatus->text()) : eng::Json(nullptr)}};
}

}  // namespace

eng::Json DumpCooldown() {
  const PageMainGame* page = PageMainGame::Current();
  if (!page) return nullptr;
  return eng::Json{{"key", dumpDialog(page->getKeysBox)}, {"skis", dumpDialog(page->getSkisBox)}};
}
