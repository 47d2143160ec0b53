/*
 * Decides whether a back key press belongs to a dialog, from the frame it was shown in and the
 * active siblings that come after it under the same parent.
 */
#include "core/dialogs/dialog_back_key.h"

#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace {

// Dialogs later among their siblings draw over the earlier ones.
bool coveredByLaterSibling(const eng::GameObject& dialog) {
  const eng::GameObject* parent = dialog.parent();
  if (!parent) return false;
  bool after = false;
  for (int i = 0; i < parent->childCount(); ++i) {
    const eng::GameObject* sibling = parent->child(i);
    if (sibling == &dialog)
      after = true;
    else if (after && sibling->activeSelf())
      return true;
  }
  return false;
}

}  // namespace

void DialogBackKey::Shown() { shownFrame_ = eng::Time::frameCount(); }

bool DialogBackKey::WentDown(const eng::GameObject& dialog) const {
  // If Shown ran in frame 120, a press in frame 120 is ignored and one in 121 counts.
  return eng::input().keyWentDown(eng::Key::back) && eng::Time::frameCount() != shownFrame_ &&
         !coveredByLaterSibling(dialog);
}
