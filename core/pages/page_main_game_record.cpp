// The main page's recording buttons: one button steps a recording through start, pause and
// resume, a stop ends it (also at every reset and run end), and the share-video buttons hand the
// recording over once there is one.
#include "bridges/recorder.h"
#include "core/behaviours/button_status.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/world.h"

namespace {
void colourIcon(eng::Picture* icon, const glm::vec4& colour) {
  if (icon) icon->setColor(colour);
}
}  // namespace

void PageMainGame::ShowRecordingEnded() {
  if (statusRecord == 0 || eng::Recording::state() != eng::RecordingState::idle) return;
  colourIcon(imgRecordIcon.get(), colorRecordStop);
  statusRecord = 0;
}

void PageMainGame::ButtonRecord() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  Recorder* recorder = Recorder::Instance;
  if (!recorder) return;
  ShowRecordingEnded();
  switch (statusRecord) {
    case 0:
      if (!recorder->StartRecord()) return;
      statusRecord = 1;
      break;
    case 1:
      if (!recorder->PauseRecord()) return;
      statusRecord = 2;
      break;
    default:
      if (!recorder->ResumeRecord()) return;
      statusRecord = 1;
      break;
  }
  colourIcon(imgRecordIcon.get(), statusRecord == 1 ? colorRecordStart : colorRecordStop);
}

void PageMainGame::ButtonStopRecord() {
  ShowRecordingEnded();
  Recorder* recorder = Recorder::Instance;
  if (!recorder || !recorder->StopRecord()) return;
  colourIcon(imgRecordIcon.get(), colorRecordStop);
  statusRecord = 0;
}

void PageMainGame::ButtonUploadVideo(const std::string& myButton) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  Recorder* recorder = Recorder::Instance;
  if (recorder && recorder->isAvailableVideo) {
    if (!recorder->ShareRecord()) return;
    colourIcon(imgRecordIcon.get(), colorRecordStop);
    statusRecord = 0;
    return;
  }
  eng::GameObject* button = gameObject().world().findPath(myButton);
  if (auto* status = button ? button->getComponent<ButtonStatus>() : nullptr) status->Disable();
}
