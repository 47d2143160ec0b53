/*
 * Generates a world's random numbers from a 64-bit state and an increment derived from the seed.
 * The range and value functions draw through next, which moves the state on one step, so an extra
 * draw shifts the values that follow.
 */
#include "engine/time/random.h"

#include "engine/scene/world.h"

namespace eng {

// PCG32 (O'Neill): small state and the same sequence on every platform, unlike the standard
// library's distributions.
void Random::setSeed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the generator to run through its full period.
  increment_ = (seed << 1u) | 1u;
  next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  next();
}

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
  const auto rot = std::uint32_t(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so the sequence does not move.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the span of two ints can exceed an int.
  const auto span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
  // Scales by the high half of the product: a draw of 0x80000000 with span 10 gives minInclusive +
  // 5.
  return int(std::int64_t(minInclusive) + std::int64_t((std::uint64_t(next()) * span) >> 32));
}

// Dividing by the largest draw, not by 2^32, makes 1.0 reachable.
float Random::value() { return float(double(next()) / 4294967295.0); }

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Random& random() { return World::current().random(); }

}  // namespace eng
