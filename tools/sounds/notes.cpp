/*
 * Turns a letter, an optional # or b and one octave digit into a count of semitones from A4, and
 * that into a frequency.
 */
#include "tools/sounds/notes.h"

#include <cmath>

namespace soundgen {

std::optional<double> noteFrequency(std::string_view name) {
  static constexpr int semitoneOf[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = semitoneOf[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  const int octave = name[i] - '0';
  // C#5 gives 12 + 1 - 9 = 4, about 554.4 Hz; Cb4 gives -10, the same as B3.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

}  // namespace soundgen
