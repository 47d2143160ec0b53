/*
 * Forwards the game's recording calls to the active recording service and gives harmless answers
 * when there is none. The service is looked up on each call, so no pointer to it is kept here.
 * Actions also need ready() and return false without it; listeners, metadata and queries need only
 * a service.
 */
#include "engine/record/recording.h"

#include "engine/record/recording_service.h"

namespace eng {

std::string_view recordingStateName(RecordingState state) {
  switch (state) {
    case RecordingState::recording: return "recording";
    case RecordingState::paused: return "paused";
    // Leaves the switch, so idle and any value without a case share the return below.
    case RecordingState::idle: break;
  }
  return "idle";
}

namespace Recording {
namespace {
using detail::RecordingService;
// Outlives every call, so lastFile() and lastThumbnail() can return a reference to it.
const std::filesystem::path kNoFile;
RecordingService* service() { return RecordingService::active(); }
}  // namespace

bool ready() { return service() && service()->ready(); }
void addListener(RecordingListener* listener) {
  if (service()) service()->addListener(listener);
}
void removeListener(RecordingListener* listener) {
  if (service()) service()->removeListener(listener);
}
RecordingState state() { return service() ? service()->state() : RecordingState::idle; }
bool isRecording() { return state() == RecordingState::recording; }
bool isPaused() { return state() == RecordingState::paused; }
// ready() is false without a service, so the pointer after && is not null; the actions below rely
// on the same order.
bool start() { return ready() && service()->start(); }
bool stop() { return ready() && service()->stop(); }
bool pause() { return ready() && service()->pause(); }
bool resume() { return ready() && service()->resume(); }
bool takeThumbnail() { return ready() && service()->takeThumbnail(); }
bool playLast() { return ready() && service()->playLast(); }
// Without a service the value is dropped, not kept for later.
void setMetadata(const std::string& key, const std::string& value) {
  if (service()) service()->setMetadata(key, value);
}
bool showShareScreen() { return ready() && service()->showShareScreen(); }
const std::filesystem::path& lastFile() { return service() ? service()->lastFile() : kNoFile; }
const std::filesystem::path& lastThumbnail() { return service() ? service()->lastThumbnail() : kNoFile; }

}  // namespace Recording
}  // namespace eng
