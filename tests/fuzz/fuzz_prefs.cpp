// The player's profile file, which a player can edit: it loads (or is kept aside), its scrambled
// values decode, and what the store writes back reads back the same.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/profile/save_load_data.h"
#include "engine/prefs/prefs.h"
#include "tests/support/test_app.h"

namespace {

void write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = eng::testing::freshTempDir("fuzz-prefs");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  const std::filesystem::path file = folder / "prefs.json";
  write(file, {reinterpret_cast<const char*>(data), size});

  std::string written;
  {
    eng::Prefs prefs(file);
    written = prefs.serialize();
    // The store's own text: every string value is run through the scrambled store's decoding, as a
    // read of a guarded key does.
    const nlohmann::json values = nlohmann::json::parse(written);
    for (const auto& [key, value] : values.items())
      if (value.is_string()) SaveLoadData::GiaiMaVigenere(value.get<std::string>(), SaveLoadData::khoaBiMat);
    prefs.commit();
  }
  eng::Prefs reloaded(file);
  if (reloaded.serialize() != written) {
    std::fprintf(stderr, "the profile reads back differently after a save\n");
    std::abort();
  }
  return 0;
}
