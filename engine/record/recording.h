#pragma once
// The gameplay recording service: drawn frames become an H.264 video in an MP4 file in the data
// folder's "recordings/", 30 frames a second at the window's size, timed by the game's frames (so
// a scripted run records its own seconds whatever the machine's speed). Its events reach
// listeners between frames, on the game thread.
//
// On a host that draws, the service reports ready once an H.264 encoder has opened; on the
// headless host, or without an encoder, it never does, and every operation answers false.
// A recording that cannot go on (the encoder or file does not open, the disk fills up, the window
// changes size) ends with one log line, keeping what was written as a playable file.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace eng {

enum class RecordingState { idle, recording, paused };
std::string_view recordingStateName(RecordingState state);

class RecordingListener {
 public:
  virtual ~RecordingListener() = default;
  // Whether the service can record. Also sent to a listener added after the service became ready.
  virtual void onReadyForRecording(bool enabled) { (void)enabled; }
  // A shared video was handed over (on the desktop: its tags are written and its folder opened).
  virtual void onUploadCompleted(int videoId) { (void)videoId; }
  // A thumbnail was written; `picture` is the recording's first frame, RGBA rows from the top.
  virtual void onThumbnail(const Image& picture) { (void)picture; }
};

namespace Recording {

bool ready();
void addListener(RecordingListener* listener);
void removeListener(RecordingListener* listener);

RecordingState state();
bool isRecording();
bool isPaused();
// Each answers whether it acted: start while idle, stop while recording or paused, pause while
// recording, resume while paused.
bool start();
bool stop();
bool pause();
bool resume();
// Writes the last recording's first frame as a PNG beside it; false when there is no frame yet.
bool takeThumbnail();
// Opens the last recording with the system's player.
bool playLast();
// A tag written into the file when it is shared.
void setMetadata(const std::string& key, const std::string& value);
// Stops a recording in progress, writes the tags into the last recording and opens its folder,
// which completes the upload. False when there is no recording.
bool showShareScreen();

// The file being recorded or recorded last; empty before the first recording.
const std::filesystem::path& lastFile();
// The last thumbnail written; empty before.
const std::filesystem::path& lastThumbnail();

}  // namespace Recording
}  // namespace eng
