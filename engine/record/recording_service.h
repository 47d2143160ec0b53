#pragma once
// Internal: the recording service on a host that draws. After each frame is drawn it decides
// whether the frame starts the video's next thirtieth of a second. Such a frame is set aside
// before the next one is drawn (the host gives the next frame another framebuffer) and read back
// when the next due frame is set aside, two frames or more later, long after the card finished
// it: reading it at once would make the game wait for the card. The frames read are handed to
// the encoding worker. It owns the recording's state;
// the worker owns the encoder and the files.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/system.h"
#include "engine/record/encode_worker.h"
#include "engine/record/frame_grabber.h"
#include "engine/record/recording.h"

namespace eng {

class WindowHost;

namespace detail {

class RecordingService final : public System {
 public:
  // `paced`: frames follow the wall clock, so a frame the encoder has no room for is left out;
  // otherwise (frames as fast as they are drawn) the frame waits for the encoder.
  RecordingService(WindowHost& host, std::filesystem::path dataDir, bool paced);
  ~RecordingService() override;
  // The service of the running game, or null (the headless host).
  static RecordingService* active();

  void dispatchInput() override;
  // Before the frame is drawn: when the last frame drawn is due, reads back the one set aside
  // before it and sets the new one aside.
  void animate() override;
  void draw() override;

  bool ready() const { return ready_; }
  void addListener(RecordingListener* listener);
  void removeListener(RecordingListener* listener);
  RecordingState state() const { return state_; }
  bool start();
  bool stop();
  bool pause();
  bool resume();
  bool takeThumbnail();
  bool playLast();
  void setMetadata(const std::string& key, const std::string& value) { metadata_[key] = value; }
  bool showShareScreen();
  const std::filesystem::path& lastFile() const { return file_; }
  const std::filesystem::path& lastThumbnail() const { return thumbnail_; }
  // Waits for the worker to finish what it was given and delivers its events (tests).
  void settle();

 private:
  double videoSeconds() const;
  void keepFrame(const std::uint8_t* rgba, glm::ivec2 size, std::int64_t pts);
  // Starts reading back the frame set aside, if there is one.
  void readAsideFrame();
  // Ends the recording: the frames read so far are encoded and the file closed.
  void end();
  void deliver(const WorkerEvent& event);
  void handOut();

  WindowHost& host_;
  std::filesystem::path dataDir_;
  bool paced_;
  EncodeWorker worker_;
  FrameGrabber grabber_;
  std::vector<RecordingListener*> listeners_;
  std::vector<RecordingListener*> toGreet_;  // added after the service became ready
  std::vector<WorkerEvent> events_;
  bool ready_ = false;
  RecordingState state_ = RecordingState::idle;
  std::filesystem::path file_;
  std::filesystem::path thumbnail_;
  glm::ivec2 size_{0};
  bool started_ = false;     // the first frame since the start was drawn
  double startedAt_ = 0.0;   // unscaled game seconds of that frame
  double pausedFor_ = 0.0;   // seconds spent paused so far
  double pausedAt_ = 0.0;
  std::int64_t lastPts_ = -1;
  std::int64_t duePts_ = -1;    // the frame on the screen is this video frame; -1: not due
  std::int64_t asidePts_ = -1;  // the frame set aside is this video frame; -1: none
  unsigned asideFbo_ = 0;
  std::int64_t dropped_ = 0;
  Image firstFrame_;
  bool haveFirstFrame_ = false;
  std::map<std::string, std::string> metadata_;
  int videoId_ = 0;
};

}  // namespace detail
}  // namespace eng
