#pragma once
// The seeded random source of a world: the same seed gives the same run.
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);
  std::uint32_t next();
  // An integer in [minInclusive, maxExclusive); the minimum when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// The current world's random source.
Random& random();

}  // namespace eng
