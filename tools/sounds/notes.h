#pragma once
// Note names to frequencies, in equal temperament with A4 at 440 Hz.
#include <optional>
#include <string_view>

namespace soundgen {

// "A4" 440, "C#5", "Bb3"; nullopt when it is not a note name.
std::optional<double> noteFrequency(std::string_view name);

}  // namespace soundgen
