// velloran-clips OUT_DIR: writes the hero rig's clips as OUT_DIR/hero/NAME.json, where the
// animation facility finds them after the content's own clips/ folder.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/clips/hero_clips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: velloran-clips OUT_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hero";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    fmt::print(stderr, "velloran-clips: cannot create {}: {}\n", dir.string(), ec.message());
    return 1;
  }
  for (const clipgen::ClipSpec& spec : clipgen::heroClips()) {
    const auto file = dir / (spec.name + ".json");
    std::ofstream out(file, std::ios::binary);
    out << clipgen::writeClip(spec).dump() << "\n";
    if (!out) {
      fmt::print(stderr, "velloran-clips: cannot write {}\n", file.string());
      return 1;
    }
  }
  return 0;
}
