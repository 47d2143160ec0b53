/*
 * Stands between the game and the engine's recording service. start() registers it as a listener,
 * the ready event sets isEnable, and the operations test that flag before they touch the service.
 * A thumbnail arrives later as an event and goes to the picture last given to SetThumbnail().
 */
#include "bridges/recorder.h"

#include <fmt/format.h>

#include <memory>

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "localisation/all_languages.h"

ENG_REGISTER(Recorder) {
  c.field("isEnable", &Recorder::isEnable)
      .field("isAvailableVideo", &Recorder::isAvailableVideo)
      .method("OnReadyForRecording", &Recorder::OnReadyForRecording)
      .method("OnUploadCompleted", &Recorder::OnUploadCompleted);
}

void Recorder::awake() { Instance = this; }

void Recorder::start() {
  eng::Recording::addListener(this);
  listening_ = true;
}

void Recorder::onDestroy() {
  // Guards against a component destroyed before its start() ever registered it.
  if (listening_) eng::Recording::removeListener(this);
  if (Instance == this) Instance = nullptr;
}

void Recorder::OnReadyForRecording(bool enabled) { isEnable = enabled; }
void Recorder::OnUploadCompleted(int) { isAvailableVideo = false; }

bool Recorder::StartRecord() {
  // A service that could not start says so, rather than the button showing a recording.
  if (!isEnable || !eng::Recording::start()) return false;
  // Set as soon as recording starts, not when it stops; a completed upload clears it.
  isAvailableVideo = true;
  return true;
}

bool Recorder::StopRecord() { return isEnable && eng::Recording::stop(); }
bool Recorder::PauseRecord() { return isEnable && eng::Recording::pause(); }
bool Recorder::ResumeRecord() { return isEnable && eng::Recording::resume(); }
bool Recorder::TakeThumbnail() { return isEnable && eng::Recording::takeThumbnail(); }
bool Recorder::PlayRecord() { return isEnable && eng::Recording::playLast(); }

bool Recorder::ShareRecord() {
  if (!isEnable) return false;
  const auto& titles = AllLanguages::notifiTitle;
  // A negative language index becomes huge here, so it falls back to gameName like one past the
  // end.
  const auto index = std::size_t(Modules::indexLanguage);
  eng::Recording::setMetadata("name", index < titles.size() ? titles[index] : AllLanguages::gameName);
  eng::Recording::setMetadata("score", fmt::format("{}", Modules::totalScore));
  return eng::Recording::showShareScreen();
}

void Recorder::SetThumbnail(eng::Picture* texture) { thumbnail_ = texture; }

void Recorder::onThumbnail(const eng::Image& picture) {
  eng::Picture* target = thumbnail_.get();
  if (!target) return;
  // The reference is borrowed for the length of this call, so the sprite gets an image of its own
  // to hold on to.
  auto copy = std::make_shared<eng::Image>(picture);
  target->setSprite(eng::spriteFromImage(copy, {0, 0}, {picture.width, picture.height}));
}
