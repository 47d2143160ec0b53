/*
 * Renders a recipe into mono float samples. The buffer is sized from the sound's length, then each
 * tone is mixed into it by addition, so tones may overlap freely. Phase, noise state and filter
 * state live inside one addTone call, so no tone disturbs another. The DC blocker runs on the
 * finished mix, and the peak is measured after it because blocking shifts the levels that decide
 * whether scaling is needed.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Headroom left under full scale when a too loud sound is brought down.
constexpr double kCeiling = 0.98;

// The band-limited step that softens a square or saw edge, so high notes do not alias into hiss.
double polyBlep(double phase, double dt) {
  // Just after the wrap the correction climbs from -1 at phase 0 to 0 at phase dt; just before it,
  // from 0 to 1. Only samples within one step of the edge change.
  if (phase < dt) {
    const double t = phase / dt;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double t = (phase - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Noise {
 public:
  // The seed must not be 0: the shifts and xors map 0 to itself, which would give a constant -1
  // instead of noise.
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double frequencyAt(const Tone& tone, double t) {
  const double u = std::clamp(t / tone.length, 0.0, 1.0);
  if (tone.sweep == Sweep::linear) return tone.freqFrom + (tone.freqTo - tone.freqFrom) * u;
  // Equal times give equal ratios: halfway from 988 to 1318 Hz is about 1141, where the linear
  // sweep gives 1153. Neither end may be 0 here.
  return tone.freqFrom * std::pow(tone.freqTo / tone.freqFrom, u);
}

double heldLevel(const Envelope& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return 1.0 + (e.sustain - 1.0) * (t / e.decay);
  return e.sustain;
}

double envelopeAt(const Tone& tone, double t) {
  if (t < tone.length) return heldLevel(tone.envelope, t);
  if (tone.envelope.release <= 0.0) return 0.0;
  const double fade = 1.0 - (t - tone.length) / tone.envelope.release;
  // The release fades from the level reached at the tone's end, not from the sustain level, so a
  // tone let go during its attack does not jump.
  return fade <= 0.0 ? 0.0 : heldLevel(tone.envelope, tone.length) * fade;
}

void addTone(const Tone& tone, double gain, int rate, bool loop, std::vector<float>& out) {
  const auto first = std::int64_t(std::llround(tone.start * rate));
  const auto count = std::int64_t(std::ceil((tone.length + tone.envelope.release) * rate));
  const auto size = std::int64_t(out.size());
  Noise noise(tone.seed);
  double phase = 0.0;
  double filtered = 0.0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = first + i;
    if (at >= size) {
      if (!loop) break;
      at %= size;  // a looping sound's tail rings on into its own beginning
    }
    const double t = double(i) / rate;
    const double freq = frequencyAt(tone, t);
    const double dt = freq / rate;
    double v = 0.0;
    switch (tone.wave) {
      case Wave::sine: v = std::sin(kTwoPi * phase); break;
      case Wave::triangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
      case Wave::saw: v = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
      case Wave::square: {
        v = phase < tone.duty ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        // The falling edge sits at duty, so the phase is shifted to make that point 0: with duty
        // 0.25, phase 0.25 becomes 0.
        v -= polyBlep(std::fmod(phase + 1.0 - tone.duty, 1.0), dt);
        break;
      }
      case Wave::noise: {
        const double white = noise.next();
        if (tone.filter == Filter::none) {
          v = white;
        } else {
          filtered += (1.0 - std::exp(-kTwoPi * dt)) * (white - filtered);
          v = tone.filter == Filter::lowpass ? filtered : white - filtered;
        }
        break;
      }
    }
    phase += dt;
    phase -= std::floor(phase);
    out[std::size_t(at)] += float(v * envelopeAt(tone, t) * tone.volume * gain);
  }
}

// Takes out any DC offset (pulse waves carry one) so the file starts and ends at rest.
void blockDc(std::vector<float>& s) {
  double previousIn = 0.0;
  double previousOut = 0.0;
  for (float& x : s) {
    const double y = x - previousIn + 0.995 * previousOut;
    previousIn = x;
    previousOut = y;
    x = float(y);
  }
}

}  // namespace

Rendered render(const SoundRecipe& sound, int sampleRate) {
  Rendered r;
  // At least one sample is kept, so the modulo for looping sounds never divides by zero.
  r.samples.assign(std::size_t(std::max<long long>(1, std::llround(sound.length * sampleRate))), 0.0f);
  for (const Tone& tone : sound.tones) addTone(tone, sound.volume, sampleRate, sound.loop, r.samples);
  blockDc(r.samples);
  for (float x : r.samples) r.peak = std::max(r.peak, double(std::abs(x)));
  if (r.peak > 1.0) {
    const float scale = float(kCeiling / r.peak);
    for (float& x : r.samples) x *= scale;
    r.scaledDown = true;
  }
  return r;
}

}  // namespace soundgen
