/*
 * Opens and closes dialogs by activating the root and firing animator triggers. Open and Close
 * ignore a null dialog, and IsShown answers false for it. After Close, an animated dialog stays
 * active until its closing animation hides it.
 */
#include "core/dialogs/dialog_open.h"

#include "engine/anim/animator.h"

namespace dialog_open {
namespace {

void trigger(eng::GameObject* dialog, const char* name) {
  if (auto* animator = dialog->getComponent<eng::Animator>()) animator->setTrigger(name);
}

}  // namespace

void Open(eng::GameObject* dialog) {
  if (!dialog) return;
  dialog->setActive(true);
  trigger(dialog, "TriOpen");
}

void Close(eng::GameObject* dialog) {
  if (!dialog) return;
  // A dialog without its animation would never hide itself.
  if (!dialog->getComponent<eng::Animator>()) {
    dialog->setActive(false);
    return;
  }
  trigger(dialog, "TriClose");
}

bool IsShown(const eng::GameObject* dialog) { return dialog && dialog->activeInHierarchy(); }

}  // namespace dialog_open
