// Whether a share-video button can be used: only when a recording is there to share.
#include "bridges/recorder.h"
#include "core/behaviours/button_status.h"
#include "core/hub/modules.h"

void Modules::SetStatusButShareVideo(eng::GameObject* objButton) {
  auto* status = objButton ? objButton->getComponent<ButtonStatus>() : nullptr;
  if (!status) return;
  const Recorder* recorder = Recorder::Instance;
  if (recorder && recorder->isAvailableVideo)
    status->Enable();
  else
    status->Disable();
}
