// Whether a share-video button can be used: only when a recording is there to share.
#include "core/behaviours/button_status.h"
#include "core/hub/modules.h"

void Modules::SetStatusButShareVideo(eng::GameObject* objButton) {
  auto* status = objButton ? objButton->getComponent<ButtonStatus>() : nullptr;
  if (!status) return;
  // The game records no gameplay yet, so there is never a recording to share.
  status->Disable();
}
