#include "track/score_text.h"

#include <cmath>

#include <fmt/format.h>

std::string RoundedText(float value) {
  // nearbyint rounds as the FPU does by default: to nearest, halves to even.
  return fmt::format("{:.0f}", std::nearbyint(double(value)));
}

std::string ScoreText(float score) {
  std::string text = RoundedText(score);
  if (text.size() < 7 && text.front() != '-') text.insert(0, 7 - text.size(), '0');
  return text;
}
