// The sound generator: reading recipes (with complaints that say where), and what it renders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tools/sounds/notes.h"
#include "tools/sounds/recipe.h"
#include "tools/sounds/synth.h"

namespace {

using nlohmann::json;

// Recipes written as JSON text go through `parseRecipes`, which either throws a `RecipeError`
// naming the place or yields tones with start, length and frequency; `render` then turns those
// into samples. The early tests look at the messages, note names and tones. The later ones measure
// rendered samples, by energy or zero crossings within a time window, instead of comparing them
// with stored audio.
soundgen::SoundRecipe onlySound(const char* text) {
  const soundgen::RecipeBook book = soundgen::parseRecipes(json::parse(text));
  EXPECT_EQ(book.sounds.size(), 1u);
  return book.sounds.at(0);
}

// Sums the squared samples from `from` up to but not including `to`, both in seconds. A window
// that runs past the end is cut to the samples there are.
double energy(const std::vector<float>& s, double from, double to, int rate) {
  double sum = 0.0;
  for (auto i = std::size_t(from * rate); i < std::size_t(to * rate) && i < s.size(); ++i) sum += double(s[i]) * s[i];
  return sum;
}

// Counts sign changes between neighbours, with zero taken as positive. It starts one sample into
// the window because each step looks back at `s[i - 1]`. The window must lie within the samples,
// since the end is not checked here. A steady tone crosses twice per cycle, so 200 Hz gives about
// 40 in a tenth of a second.
int zeroCrossings(const std::vector<float>& s, double from, double to, int rate) {
  int n = 0;
  for (auto i = std::size_t(from * rate) + 1; i < std::size_t(to * rate); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(SoundRecipes, ABadRecipeIsNamedByItsPlaceInTheFile) {
  struct Case {
    const char* parts;  // the parts of sound "A", or a whole file when it starts with '!'
    const char* message;
  };
  const std::vector<Case> cases = {
      {R"([{"wave": "sine", "length": 0.1}])", "/sounds/A/parts/0/freq: missing"},
      {R"([{"wave": "sqaure", "freq": 440, "length": 0.1}])", "/sounds/A/parts/0/wave: expected one of \"sine\""},
      {R"([{"wave": "sine", "freq": 440, "lenght": 0.1}])", "/sounds/A/parts/0/lenght: unknown member"},
      {R"([{"wave": "sine", "freq": 30000, "length": 0.1}])", "/sounds/A/parts/0/freq: 30000 is out of range"},
      {R"([{"wave": "sine", "freq": [440], "length": 0.1}])", "/sounds/A/parts/0/freq: expected a frequency"},
      {R"([{"wave": "sine", "notes": "C5 H5", "step": 0.1}])", "/sounds/A/parts/0/notes: \"H5\" is not a note name"},
      {R"([{"wave": "sine", "notes": "C5", "freq": 440, "step": 0.1}])", "either notes or a frequency"},
      {R"([{"wave": "sine", "notes": "C5"}])", "/sounds/A/parts/0/step: missing"},
      {R"([{"wave": "sine", "freq": 440, "length": 0.1, "repeat": 4}])", "/sounds/A/parts/0/every: missing"},
      {R"([{"wave": "sine", "freq": 440, "length": 0.1, "duty": 0.2}])", "only a square wave has a duty"},
      {R"([{"wave": "noise", "length": 0.1, "filter": "highpass"}])", "a filter needs a cut-off frequency"},
      {R"([{"wave": "sine", "freq": 440, "length": 0.1, "volume": 2}])", "/sounds/A/parts/0/volume: 2 is out of range"},
      {R"([])", "/sounds/A/parts: expected a list of at least one part"},
      {R"(["sine"])", "/sounds/A/parts/0: expected a part"},
      {R"!(!{"sounds": {"../escape": {"parts": [{"wave": "noise", "length": 0.1}]}}})!", "/sounds/../escape: a sound name"},
      {R"!(!{"sampleRate": 1000, "sounds": {}})!", "/sampleRate: 1000 is out of range"},
      {R"!(!{"sounds": {}})!", "/sounds: expected an object of sounds by name"},
  };
  for (const Case& c : cases) {
    // Most cases give only the parts list, which is wrapped here as sound "A", so their messages
    // start at /sounds/A/parts. The '!' marks a whole file and is skipped before parsing.
    const std::string text = c.parts[0] == '!' ? std::string(c.parts + 1)
                                               : std::string(R"({"sounds": {"A": {"parts": )") + c.parts + "}}}";
    // Only `RecipeError` is caught, so a case whose text is not valid JSON fails the test with the
    // parser's own exception instead of passing by accident.
    try {
      soundgen::parseRecipes(json::parse(text));
      ADD_FAILURE() << "accepted " << text;
    } catch (const soundgen::RecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << text << "\n got: " << e.what();
    }
  }
}

TEST(SoundRecipes, NoteNamesAreEqualTemperedFromA440) {
  struct Case {
    const char* name;
    double hz;
  };
  // Each semitone is a factor of 2^(1/12). C4 lies nine below A4, so 440 * 2^(-9/12) = 261.626.
  for (const Case& c : {Case{"A4", 440.0}, Case{"C4", 261.626}, Case{"C#5", 554.365}, Case{"Bb3", 233.082},
                        Case{"A0", 27.5}, Case{"C8", 4186.009}})
    EXPECT_NEAR(soundgen::noteFrequency(c.name).value_or(0), c.hz, 0.01) << c.name;
  // These cover an unknown letter, a missing octave, a two-digit octave, lower case, trailing text
  // and an empty name.
  for (const char* bad : {"H4", "C", "C#", "C10", "c4", "A4x", ""}) EXPECT_FALSE(soundgen::noteFrequency(bad)) << bad;
}

TEST(SoundRecipes, NotesAndRepeatsSpellOutIntoTones) {
  // The rest "-" uses up a step while the bar line "|" takes no time. A4 therefore starts at 0.5,
  // C5 two steps later at 1.0 and E5 at 1.25; the repeat adds 1.0 to each.
  const auto sound = onlySound(R"({"sounds": {"Tune": {"parts": [
      {"wave": "square", "notes": "A4 - | C5 E5", "step": 0.25, "length": 0.2, "start": 0.5, "repeat": 2, "every": 1.0}]}}})");
  // Three notes played twice. The count is asserted because the loop below indexes six tones.
  ASSERT_EQ(sound.tones.size(), 6u);
  const double starts[] = {0.5, 1.0, 1.25, 1.5, 2.0, 2.25};
  const double freqs[] = {440.0, 523.251, 659.255, 440.0, 523.251, 659.255};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(sound.tones[i].start, starts[i], 1e-9) << i;
    EXPECT_NEAR(sound.tones[i].freqFrom, freqs[i], 0.01) << i;
    EXPECT_DOUBLE_EQ(sound.tones[i].length, 0.2);
  }
  // Unless given, a sound lasts until its last tone has faded (0.02 s of release by default).
  EXPECT_NEAR(sound.length, 2.25 + 0.2 + 0.02, 1e-9);
}

TEST(SoundRecipes, RenderingIsRepeatableSweptAndKeptUnderFullScale) {
  constexpr int rate = 8000;
  // With no release the sound lasts exactly its 1 s, which is why the sample count can be compared
  // with the rate.
  const auto sweep = onlySound(R"({"sounds": {"Up": {"parts": [
      {"wave": "sine", "freq": [200, 800], "length": 1.0, "release": 0}]}}})");
  const auto a = soundgen::render(sweep, rate);
  EXPECT_EQ(a.samples, soundgen::render(sweep, rate).samples);
  EXPECT_EQ(a.samples.size(), std::size_t(rate));
  // Rising pitch: the last tenth of a second crosses zero far more often than the first.
  EXPECT_LT(zeroCrossings(a.samples, 0.0, 0.1, rate) * 2, zeroCrossings(a.samples, 0.9, 1.0, rate));

  // The four copies start 1 ms apart while a 100 Hz wave lasts 10 ms, so they overlap in phase for
  // much of each cycle and their levels add up well past full scale.
  const auto loud = onlySound(R"({"sounds": {"Loud": {"parts": [
      {"wave": "square", "freq": 100, "length": 0.5, "repeat": 4, "every": 0.001}]}}})");
  const auto r = soundgen::render(loud, rate);
  EXPECT_TRUE(r.scaledDown);
  // `peak` is the level before scaling, as the samples themselves stay under 0.98.
  EXPECT_GT(r.peak, 2.0);
  float peak = 0.0f;
  for (float x : r.samples) peak = std::max(peak, std::abs(x));
  EXPECT_LE(peak, 0.98f + 1e-6f);
  // The lower bound makes sure the sound is brought just under the limit and not made needlessly
  // quiet.
  EXPECT_GT(peak, 0.9f);
}

TEST(SoundRecipes, ALoopsTailRingsOnIntoItsBeginning) {
  constexpr int rate = 8000;
  // The tone runs from 0.9 to 1.2 s in a sound of 1.0 s, so 0.2 s hangs over the end. A loop folds
  // that part onto its start; a one-shot drops it. The text is a `snprintf` format, so a literal
  // percent sign in it would have to be doubled.
  const char* text = R"({"sounds": {"Bar": {"length": 1.0, "loop": %s, "parts": [
      {"wave": "triangle", "freq": 300, "start": 0.9, "length": 0.3, "release": 0}]}}})";
  char looped[512];
  char once[512];
  std::snprintf(looped, sizeof looped, text, "true");
  std::snprintf(once, sizeof once, text, "false");
  const auto withLoop = soundgen::render(onlySound(looped), rate);
  const auto without = soundgen::render(onlySound(once), rate);
  // The window from 0.02 to 0.18 s stays inside the folded tail and clear of its edges.
  EXPECT_GT(energy(withLoop.samples, 0.02, 0.18, rate), 10.0);
  EXPECT_LT(energy(without.samples, 0.02, 0.18, rate), 1e-6);
  // Folding the tail must not lengthen the loop, or it would come round late.
  EXPECT_EQ(withLoop.samples.size(), std::size_t(rate));
}

}  // namespace
