#pragma once
// What ffprobe reads in a video file, for tests that check recordings as a player's software would.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng::testing {

struct VideoFacts {
  std::string codec;  // of the first video stream; empty when there is none
  int width = 0;
  int height = 0;
  double duration = 0.0;  // seconds, of the file
  int frames = 0;         // decoded frames of the video stream
  std::map<std::string, std::string> tags;  // the file's metadata
};

// Whether ffprobe is on the PATH (tests skip without it, saying so).
bool haveFfprobe();
// Null, with `error`, when ffprobe cannot read the file.
std::optional<VideoFacts> probeVideo(const std::filesystem::path& file, std::string& error);

}  // namespace eng::testing
