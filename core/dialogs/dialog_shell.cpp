/*
 * Shows a title looked up by titleKey whenever the dialog is enabled, and closes the dialog from
 * its button or the back key, both through ButtonCloseClick. An empty key leaves the label alone,
 * while an unknown one is logged and the dialog still opens.
 */
#include "core/dialogs/dialog_shell.h"

#include "core/dialogs/dialog_open.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(DialogShell) {
  c.field("textTitle", &DialogShell::textTitle)
      .field("titleKey", &DialogShell::titleKey)
      .method("ButtonCloseClick", &DialogShell::ButtonCloseClick);
}

void DialogShell::onEnable() {
  // Noted before the early return, so a dialog without a title also ignores the press that opened
  // it.
  backKey_.Shown();
  if (titleKey.empty()) return;
  if (const AllLanguages::Texts* texts = language_labels::TextsNamed(titleKey))
    language_labels::SetText(textTitle.get(), *texts, language_labels::FontList::A);
  else
    eng::log::error("DialogShell on '{}': no text key \"{}\"", eng::objectPath(&gameObject()), titleKey);
}

void DialogShell::update() {
  if (backKey_.WentDown(gameObject())) ButtonCloseClick();
}

void DialogShell::ButtonCloseClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  dialog_open::Close(&gameObject());
}
