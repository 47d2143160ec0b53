/*
 * Turns the JSON of a sound file into a flat list of tones for each sound, checking values on the
 * way. parseRecipes reads the sample rate first, since half of it caps the frequencies in freq;
 * then readSound goes through the parts, and readPart expands notes and repeats into single tones
 * with absolute start times. The tones of a sound's parts gather in one list, which gives the
 * sound its default length and whose growing size feeds the noise seeds. The first mistake throws
 * a RecipeError, so a book is returned complete or not at all.
 */
#include "tools/sounds/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>

#include "tools/sounds/notes.h"

namespace soundgen {
namespace {

using nlohmann::json;

// In seconds: the upper limit of each time a recipe can give, and of a length worked out from the
// parts.
constexpr double kLongestSound = 120.0;

// One JSON object of the file and where it sits, so every complaint names its place.
class Node {
 public:
  Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  [[noreturn]] void fail(const std::string& member, const std::string& problem) const {
    throw RecipeError(path_ + "/" + member, problem);
  }

  void onlyMembers(std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, v] : value_.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        std::string list;
        for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        fail(key, "unknown member; expected one of " + list);
      }
  }
  bool has(const char* member) const { return value_.contains(member); }
  const json& at(const char* member) const { return value_.at(member); }

  double number(const char* member, double fallback, double low, double high) const {
    if (!has(member)) return fallback;
    return checkedNumber(member, at(member), low, high);
  }
  double requiredNumber(const char* member, double low, double high) const {
    if (!has(member)) fail(member, "missing; expected a number");
    return checkedNumber(member, at(member), low, high);
  }
  bool flag(const char* member, bool fallback) const {
    if (!has(member)) return fallback;
    if (!at(member).is_boolean()) fail(member, "expected true or false");
    return at(member).get<bool>();
  }
  template <class E>
  E choice(const char* member, E fallback, std::initializer_list<std::pair<const char*, E>> names) const {
    // The fallback covers only an absent member. A value that is not text, or a text not in the
    // list, falls through to the fail() below, which names the accepted words.
    if (!has(member)) return fallback;
    const json& v = at(member);
    if (v.is_string())
      for (const auto& [n, e] : names)
        if (v.get<std::string>() == n) return e;
    std::string list;
    for (const auto& [n, e] : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    fail(member, "expected one of " + list);
  }
  double checkedNumber(const std::string& member, const json& v, double low, double high) const {
    if (!v.is_number()) fail(member, "expected a number");
    const double d = v.get<double>();
    if (d < low || d > high) fail(member, fmt::format("{} is out of range; expected {} to {}", d, low, high));
    return d;
  }

 private:
  const json& value_;
  std::string path_;
};

// The sound's name goes in as well as the number, so renaming a sound changes its noise. A hash of
// 0 is swapped for 1, so the seed is never 0.
std::uint32_t seedOf(const std::string& name, std::size_t part) {
  std::uint32_t h = 2166136261u;  // FNV-1a: the same recipe makes the same noise on every build
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  h = (h ^ std::uint32_t(part + 1)) * 16777619u;
  return h ? h : 1u;
}

void readFrequency(const Node& part, Tone& tone, double nyquist) {
  const json& f = part.at("freq");
  if (f.is_number()) {
    // A single number fills both ends, so the frequency stays put. At 44100 Hz the upper limit is
    // 22050.
    tone.freqFrom = tone.freqTo = part.checkedNumber("freq", f, 1.0, nyquist);
  } else if (f.is_array() && f.size() == 2) {
    tone.freqFrom = part.checkedNumber("freq/0", f[0], 1.0, nyquist);
    tone.freqTo = part.checkedNumber("freq/1", f[1], 1.0, nyquist);
  } else {
    part.fail("freq", "expected a frequency in Hz or a sweep [from, to]");
  }
}

// The notes of a tune with their offsets from the part's start; rests leave a gap.
std::vector<std::pair<double, double>> readNotes(const Node& part, double step) {
  const json& n = part.at("notes");
  if (!n.is_string()) part.fail("notes", "expected note names in one text, such as \"C5 E5 - G5\"");
  std::vector<std::pair<double, double>> notes;
  std::istringstream words(n.get<std::string>());
  std::string word;
  int index = 0;
  while (words >> word) {
    // A bar mark takes no time, as it skips the count below; a rest is counted but adds no tone.
    // With a step of 0.25, "C5 E5 - | G5" starts its notes at 0, 0.25 and 0.75.
    if (word == "|") continue;
    if (word != "-") {
      const auto freq = noteFrequency(word);
      if (!freq) part.fail("notes", "\"" + word + "\" is not a note name (such as C5, F#4 or Bb3) or a rest (-)");
      notes.emplace_back(index * step, *freq);
    }
    ++index;
  }
  if (notes.empty()) part.fail("notes", "has no notes to play");
  return notes;
}

void readPart(const Node& part, const SoundRecipe& sound, std::size_t index, double nyquist,
              std::vector<Tone>& out) {
  part.onlyMembers({"wave", "start", "length", "freq", "notes", "step", "sweep", "filter", "duty", "volume",
                    "attack", "decay", "sustain", "release", "repeat", "every"});
  // Checked here because choice() would quietly answer sine for a missing wave.
  if (!part.has("wave")) part.fail("wave", "missing; expected sine, square, triangle, saw or noise");
  Tone tone;
  tone.wave = part.choice("wave", Wave::sine,
                          {{"sine", Wave::sine}, {"square", Wave::square}, {"triangle", Wave::triangle},
                           {"saw", Wave::saw}, {"noise", Wave::noise}});
  tone.start = part.number("start", 0.0, 0.0, kLongestSound);
  tone.sweep = part.choice("sweep", Sweep::exponential, {{"exponential", Sweep::exponential}, {"linear", Sweep::linear}});
  tone.duty = part.number("duty", 0.5, 0.01, 0.99);
  tone.volume = part.number("volume", 1.0, 0.0, 1.0);
  tone.envelope.attack = part.number("attack", tone.envelope.attack, 0.0, kLongestSound);
  tone.envelope.decay = part.number("decay", tone.envelope.decay, 0.0, kLongestSound);
  tone.envelope.sustain = part.number("sustain", tone.envelope.sustain, 0.0, 1.0);
  tone.envelope.release = part.number("release", tone.envelope.release, 0.0, kLongestSound);
  if (part.has("duty") && tone.wave != Wave::square) part.fail("duty", "only a square wave has a duty");
  if (part.has("filter") && tone.wave != Wave::noise) part.fail("filter", "only noise is filtered");

  const int repeat = int(part.number("repeat", 1, 1, 10000));
  // The cast drops a fraction: 2.5 becomes 2 and no longer equals what was read.
  if (repeat != part.number("repeat", 1, 1, 10000)) part.fail("repeat", "expected a whole number");
  const double every = repeat > 1 ? part.requiredNumber("every", 0.001, kLongestSound) : 0.0;

  // (offset, frequency) of each tone of the part, before repeats.
  std::vector<std::pair<double, double>> sounding;
  if (part.has("notes")) {
    if (part.has("freq")) part.fail("freq", "a part plays either notes or a frequency, not both");
    if (tone.wave == Wave::noise) part.fail("notes", "noise has no notes; give it a filter frequency");
    const double step = part.requiredNumber("step", 0.001, kLongestSound);
    // Without a length each note is held for one step; a longer length makes neighbours overlap.
    tone.length = part.number("length", step, 0.0001, kLongestSound);
    sounding = readNotes(part, step);
  } else {
    if (part.has("step")) part.fail("step", "only a part with notes has a step");
    tone.length = part.requiredNumber("length", 0.0001, kLongestSound);
    // For noise, freq is the filter's cut-off, with low-pass as the default filter. Noise with
    // neither freq nor filter is accepted too.
    if (part.has("freq")) {
      readFrequency(part, tone, nyquist);
      if (tone.wave == Wave::noise)
        tone.filter = part.choice("filter", Filter::lowpass, {{"lowpass", Filter::lowpass}, {"highpass", Filter::highpass}});
    } else if (tone.wave != Wave::noise) {
      part.fail("freq", "missing; a tone needs a frequency in Hz, a sweep [from, to] or notes");
    } else if (part.has("filter")) {
      part.fail("filter", "a filter needs a cut-off frequency in freq");
    }
    // One tone at the part's start. The 0 tells the loop below to keep the frequencies already in
    // tone; noteFrequency never gives 0, so a note cannot be mistaken for it.
    sounding.emplace_back(0.0, 0.0);
  }

  for (int r = 0; r < repeat; ++r)
    for (const auto& [offset, freq] : sounding) {
      Tone t = tone;
      // With start 0.1, every 0.5 and a note offset of 0.25, the third round (r = 2) starts that
      // note at 0.1 + 1.0 + 0.25 = 1.35 s.
      t.start = tone.start + r * every + offset;
      if (freq > 0.0) t.freqFrom = t.freqTo = freq;
      // out already holds the tones of earlier parts, so its size grows from tone to tone and each
      // gets its own number. Adding a tone to an early part therefore changes the noise of those
      // after it.
      t.seed = seedOf(sound.name, index * 100000 + out.size());
      out.push_back(t);
    }
}

SoundRecipe readSound(const std::string& name, const json& value, const std::string& path, double nyquist) {
  if (!value.is_object()) throw RecipeError(path, "expected a sound: {\"parts\": [...]}");
  Node sound(value, path);
  sound.onlyMembers({"parts", "volume", "length", "loop"});
  SoundRecipe recipe;
  // Set before the parts are read, as readPart puts the name into the seeds.
  recipe.name = name;
  recipe.volume = sound.number("volume", 1.0, 0.0, 1.0);
  recipe.loop = sound.flag("loop", false);
  if (!sound.has("parts") || !sound.at("parts").is_array() || sound.at("parts").empty())
    sound.fail("parts", "expected a list of at least one part");
  const json& parts = sound.at("parts");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string partPath = path + "/parts/" + std::to_string(i);
    if (!parts[i].is_object()) throw RecipeError(partPath, "expected a part: {\"wave\": ..., ...}");
    readPart(Node(parts[i], partPath), recipe, i, nyquist, recipe.tones);
  }
  double end = 0.0;
  // The tone that dies away last sets the end, wherever it stands in the list: start 0.1, length
  // 0.2 and release 0.05 end at 0.35.
  for (const Tone& t : recipe.tones) end = std::max(end, t.start + t.length + t.envelope.release);
  // A length given in the recipe wins even if tones run past it. number() does not check its
  // fallback, so the worked-out end gets its own test below.
  recipe.length = sound.number("length", end, 0.001, kLongestSound);
  if (!sound.has("length") && end > kLongestSound) sound.fail("parts", "the sound would be longer than 120 s");
  return recipe;
}

// Sound names become file names: a plain name, nothing that leads into another folder.
bool isPlainName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  // find_first_of takes a C string, which stops at its first zero character, so that character
  // needs its own search.
  return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

RecipeBook parseRecipes(const json& file) {
  if (!file.is_object()) throw RecipeError("/", "expected {\"sampleRate\": ..., \"sounds\": {...}}");
  Node top(file, "");
  top.onlyMembers({"sampleRate", "sounds"});
  RecipeBook book;
  const double rate = top.number("sampleRate", 44100, 8000, 96000);
  // The range check has already passed, so the cast cannot overflow; 44100.5 would lose its half
  // and fail here.
  if (rate != double(int(rate))) top.fail("sampleRate", "expected a whole number of Hz");
  book.sampleRate = int(rate);
  if (!top.has("sounds") || !top.at("sounds").is_object() || top.at("sounds").empty())
    top.fail("sounds", "expected an object of sounds by name");
  const double nyquist = book.sampleRate / 2.0;
  for (const auto& [name, value] : top.at("sounds").items()) {
    const std::string path = "/sounds/" + name;
    if (!isPlainName(name)) throw RecipeError(path, "a sound name becomes a file name: no folders, no leading dot");
    book.sounds.push_back(readSound(name, value, path, nyquist));
  }
  return book;
}

}  // namespace soundgen
