/*
 * Runs ffprobe on a video file and turns its JSON report into VideoFacts. A missing program, a
 * non-zero exit code and output that does not parse each give null and their own message in error.
 * Members absent from the report fall back to empty or zero, so a file without a video stream
 * still yields facts, with an empty codec.
 */
#include "tests/support/video_probe.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/support/run_program.h"

namespace eng::testing {

bool haveFfprobe() { return findOnPath("ffprobe").has_value(); }

std::optional<VideoFacts> probeVideo(const std::filesystem::path& file, std::string& error) {
  const auto ffprobe = findOnPath("ffprobe");
  if (!ffprobe) {
    error = "ffprobe is not installed";
    return std::nullopt;
  }
  // With -count_frames ffprobe decodes the streams to count, so nb_read_frames holds frames really
  // read, at the cost of time on long files.
  const ProgramRun run = runProgram({ffprobe->string(), "-v", "error", "-count_frames", "-print_format", "json",
                                     "-show_streams", "-show_format", file.string()},
                                    {}, false);
  if (run.exitCode != 0) {
    error = "ffprobe cannot read " + file.string();
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(run.output, nullptr, false);
  if (json.is_discarded()) {
    error = "ffprobe wrote no JSON for " + file.string();
    return std::nullopt;
  }
  VideoFacts facts;
  const auto streams = json.value("streams", nlohmann::json::array());
  for (const auto& s : streams) {
    if (s.value("codec_type", "") != "video") continue;
    facts.codec = s.value("codec_name", "");
    facts.width = s.value("width", 0);
    facts.height = s.value("height", 0);
    // ffprobe writes this count as a JSON string, as it does the duration below; text that is not
    // a number becomes 0.
    facts.frames = std::atoi(s.value("nb_read_frames", "0").c_str());
    break;
  }
  const auto format = json.value("format", nlohmann::json::object());
  facts.duration = std::atof(format.value("duration", "0").c_str());
  const auto tags = format.value("tags", nlohmann::json::object());
  for (const auto& [key, value] : tags.items())
    if (value.is_string()) facts.tags[key] = value.get<std::string>();
  return facts;
}

}  // namespace eng::testing
