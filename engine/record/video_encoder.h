#pragma once
// Internal: H.264 in an MP4 file through FFmpeg's libraries, fed RGBA frames with rows from the
// bottom (as the graphics card reads them). The file is written in fragments of one second, so
// everything up to the last whole fragment stays playable if writing stops half-way (a full disk,
// a killed process).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace eng::detail {

class VideoEncoder {
 public:
  static constexpr int kFramesPerSecond = 30;

  VideoEncoder();
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Whether this machine's FFmpeg has the H.264 encoder and it opens; `error` says why not.
  static bool available(std::string& error);

  // Opens `file` for frames of `size` pixels (odd sides lose their last row or column, which
  // H.264's colour planes need). False with `error` when the encoder or the file cannot be opened.
  bool open(const std::filesystem::path& file, glm::ivec2 size, std::string& error);
  // One frame shown from `pts` thirtieths of a second on; `rgba` has rows from the bottom.
  bool write(const std::uint8_t* rgba, glm::ivec2 size, std::int64_t pts, std::string& error);
  // Flushes what the encoder holds and closes the file. Safe to call on a failed encoder.
  bool finish(std::string& error);
  bool isOpen() const;
  std::int64_t framesWritten() const { return frames_; }

 private:
  struct Parts;
  bool drain(std::string& error);
  std::unique_ptr<Parts> p_;
  std::int64_t frames_ = 0;
};

// FFmpeg's text for an error code.
std::string ffmpegError(int code);

}  // namespace eng::detail
