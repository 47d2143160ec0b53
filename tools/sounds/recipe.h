#pragma once
// Synthesis recipes: what content/sounds/recipes.json says each sound is made of.
//
// {
//   "sampleRate": 44100,
//   "sounds": {
//     "EatCoin": {
//       "volume": 0.8,                        whole sound, 0..1 (default 1)
//       "length": 0.3,                        seconds (default: until the last part has faded)
//       "loop": false,                        parts sounding past the length wrap round to the start
//       "parts": [
//         {"wave": "square",                  sine, square, triangle, saw or noise
//          "start": 0.0, "length": 0.06,      when it starts and how long it is held, in seconds
//          "freq": [988, 1318],               Hz, fixed or swept from..to over the length; for
//                                             noise the cut-off of its filter (none: white noise)
//          "sweep": "exponential",            or "linear"
//          "filter": "lowpass",               noise only; or "highpass"
//          "duty": 0.5,                       square only: the share of the period spent high
//          "volume": 0.5,
//          "attack": 0.002, "decay": 0.05, "sustain": 0.6, "release": 0.1,
//          "repeat": 1, "every": 0.5}         the part again, `repeat` times in all, `every` s apart
//       ]
//     }
//   }
// }
//
// Instead of "freq", a part may play a tune: "notes": "C5 E5 G5 - C6" (note names with # or b and
// an octave; "-" rests; "|" marks bars for the reader and is skipped) with "step" seconds from one
// note to the next; "length" then is how long each note is held (default: the step).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundgen {

enum class Wave { sine, square, triangle, saw, noise };
enum class Sweep { exponential, linear };
enum class Filter { none, lowpass, highpass };

struct Envelope {
  double attack = 0.002;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.02;
};

// One sounding tone or noise burst, after notes and repeats are spelled out.
struct Tone {
  Wave wave = Wave::sine;
  double start = 0.0;
  double length = 0.0;
  double freqFrom = 440.0;
  double freqTo = 440.0;
  Sweep sweep = Sweep::exponential;
  Filter filter = Filter::none;
  double duty = 0.5;
  double volume = 1.0;
  Envelope envelope;
  std::uint32_t seed = 1;
};

struct SoundRecipe {
  std::string name;
  double length = 0.0;
  bool loop = false;
  double volume = 1.0;
  std::vector<Tone> tones;
};

struct RecipeBook {
  int sampleRate = 44100;
  std::vector<SoundRecipe> sounds;
};

// A recipe that cannot be made: says where in the file and what was expected.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& where, const std::string& problem) : std::runtime_error(where + ": " + problem) {}
};

RecipeBook parseRecipes(const nlohmann::json& file);

}  // namespace soundgen
