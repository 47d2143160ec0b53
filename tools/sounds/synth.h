#pragma once
// Turns a recipe into samples.
#include <vector>

#include "tools/sounds/recipe.h"

namespace soundgen {

struct Rendered {
  std::vector<float> samples;  // mono, full scale is ±1
  double peak = 0.0;           // before any scaling down
  bool scaledDown = false;     // the parts added up past full scale and were brought back under it
};

Rendered render(const SoundRecipe& sound, int sampleRate);

}  // namespace soundgen
