// velloran-sounds RECIPES.json OUT_DIR: makes a WAV file for each recipe, and prints its length,
// peak and loudness so a change that makes a sound silent or clipped shows in the build log.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/common/recipe_input.h"
#include "tools/sounds/recipe.h"
#include "tools/sounds/synth.h"
#include "tools/sounds/wav_writer.h"

namespace {

// Level 1.0 is 0 dB and 0.5 about -6 dB. The logarithm of zero is minus infinity, so silence
// prints as -200 instead.
double decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -200.0; }

double rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

}  // namespace

int main(int argc, char** argv) {
  const auto read = recipe_input::Read(argc, argv, "velloran-sounds");
  // The read gives either an exit code, handed straight back, or the input to work on.
  if (const int* failed = std::get_if<int>(&read)) return *failed;
  const auto& [recipes, outDir, json] = std::get<recipe_input::Input>(read);
  const std::string file = recipes.filename().string();
  soundgen::RecipeBook book;
  // The whole book is parsed before the folder is made, so a mistake in one recipe stops the run
  // with no sound written.
  try {
    book = soundgen::parseRecipes(json);
  } catch (const soundgen::RecipeError& e) {
    fmt::print(stderr, "velloran-sounds: {}: {}\n", file, e.what());
    return 1;
  }

  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    fmt::print(stderr, "velloran-sounds: cannot create {}: {}\n", outDir.string(), ec.message());
    return 1;
  }
  for (const auto& sound : book.sounds) {
    const soundgen::Rendered r = soundgen::render(sound, book.sampleRate);
    std::string error;
    if (!soundgen::writeWav(outDir / (sound.name + ".wav"), r.samples, book.sampleRate, error)) {
      fmt::print(stderr, "velloran-sounds: {}\n", error);
      return 1;
    }
    // A sound that was scaled down shows 0.98 as its peak, about -0.2 dBFS, since r.peak then
    // tells what the parts added up to; the loudness is measured on the samples as written.
    fmt::print("{}.wav: {:.2f} s, peak {:.1f} dBFS, rms {:.1f} dBFS{}\n", sound.name, sound.length,
               decibels(r.scaledDown ? 0.98 : r.peak), decibels(rms(r.samples)), sound.loop ? ", loops" : "");
    // Only a warning: the file is already written and the exit code stays 0.
    if (r.scaledDown)
      fmt::print(stderr, "velloran-sounds: {}: /sounds/{}: its parts add up to {:.2f} times full scale; "
                 "scaled down to fit, lower their volumes\n", file, sound.name, r.peak);
  }
  return 0;
}
