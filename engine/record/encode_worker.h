#pragma once
// Internal: the thread that encodes, writes thumbnails and tags files, so that no frame ever waits
// for the disk or the encoder. The game thread hands it jobs in order and collects what happened
// between frames. Frames travel in buffers from a small pool: when the encoder falls behind and
// every buffer is taken, a frame is left out rather than the game held up, unless the caller
// would rather wait (a host that runs frames as fast as it can, not at the wall clock's pace).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/record/video_encoder.h"
#include "engine/render/image.h"

namespace eng::detail {

// What the worker reports back, in the order it happened.
struct WorkerEvent {
  enum class Kind { probed, failed, finished, thumbnailWritten, tagged, notWritten };
  Kind kind;
  bool ok = false;               // probed: whether an encoder can be had
  std::string text;              // failed, notWritten (a thumbnail or tags), probed (why not): the reason
  std::filesystem::path file;    // the video or the thumbnail
  std::int64_t frames = 0;       // finished: frames written
};

class EncodeWorker {
 public:
  static constexpr int kFrameBuffers = 6;

  EncodeWorker();
  ~EncodeWorker();

  // Checks that an encoder opens; answers with a `probed` event.
  void probe();
  void open(std::filesystem::path file, glm::ivec2 size);
  // A buffer of size.x * size.y * 4 bytes to fill with a frame. When all are in use: null, or
  // with `wait`, the next one the encoder is done with.
  std::vector<std::uint8_t>* takeBuffer(glm::ivec2 size, bool wait);
  void encode(std::vector<std::uint8_t>* frame, std::int64_t pts);
  // Closes the video; answers with `finished` (or `failed`).
  void finish();
  void writeThumbnail(Image picture, std::filesystem::path file);
  void tag(std::filesystem::path file, std::map<std::string, std::string> tags);

  // The events since the last call.
  void collect(std::vector<WorkerEvent>& out);
  // Waits until every job handed over so far is done (tests, and the end of the game).
  void waitIdle();

 private:
  struct Probe {};
  struct Open { std::filesystem::path file; glm::ivec2 size; };
  struct Frame { std::vector<std::uint8_t>* pixels; std::int64_t pts; };
  struct Finish {};
  struct Thumbnail { Image picture; std::filesystem::path file; };
  struct Tag { std::filesystem::path file; std::map<std::string, std::string> tags; };
  using Job = std::variant<Probe, Open, Frame, Finish, Thumbnail, Tag>;

  void push(Job job);
  void run();
  void doJob(Probe&);
  void doJob(Open&);
  void doJob(Frame&);
  void doJob(Finish&);
  void doJob(Thumbnail&);
  void doJob(Tag&);
  void report(WorkerEvent event);
  // The side job's event, or `notWritten` with the error.
  void reportWritten(bool written, WorkerEvent::Kind kind, const std::string& error, const std::filesystem::path& file);
  void giveBack(std::vector<std::uint8_t>* buffer);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::condition_variable freed_;
  std::deque<Job> jobs_;
  std::vector<WorkerEvent> events_;
  std::vector<std::vector<std::uint8_t>> buffers_;
  std::vector<std::vector<std::uint8_t>*> free_;
  bool busy_ = false;
  bool stopping_ = false;

  // Worker-side only.
  VideoEncoder encoder_;
  std::filesystem::path file_;
  glm::ivec2 size_{0};
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace eng::detail
