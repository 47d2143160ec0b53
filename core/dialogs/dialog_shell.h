#pragma once
// A dialog whose contents are still to come: its title in the current language, a close button,
// and the back key closes it, so an open dialog never locks the page.
#include <string>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class DialogShell : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textTitle;
  std::string titleKey;  // a key of the language table

  void onEnable() override;
  void update() override;
  void ButtonCloseClick();

 private:
  DialogBackKey backKey_;
};
