/*
 * Simulates and emits particles for the shown emitters. Each frame simulateAll steps the emitters
 * of one world: live particles age and move, emit adds the births that fall within the step, and
 * refreshView rebuilds the list handed to the renderer. Two flags steer this: emitting_ holds
 * while a cycle still gives births, and playing_ normally lasts until the remaining particles have
 * died as well. Live particles are kept in world space or the object's own, as worldSpace says,
 * while the view holds world positions either way.
 */
#include "engine/anim/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/class_registry.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// A cycle is never shorter than this, so a looping emitter with no duration cannot hold a frame.
constexpr float kShortestCycle = 0.001f;
// The particle store is reserved whole when the emitter wakes.
constexpr int kMostParticles = 100000;
}  // namespace

ActiveList<ParticleEmitter>& ParticleEmitter::shown() {
  static ActiveList<ParticleEmitter> list;
  return list;
}

// Each emitter draws from its own sequence, so effects never shift the game's random choices;
// seeding it from the instance id keeps a scripted run repeatable.
ParticleEmitter::ParticleEmitter() : random_(0x9E3779B97F4A7C15ULL * std::uint64_t(instanceId())) {}

ParticleEmitter::~ParticleEmitter() { shown().remove(activeIndex_); }

void ParticleEmitter::awake() {
  // The field is public and may be negative; cast to size_t unclamped, -1 would ask for an
  // enormous reserve.
  const auto capacity = std::size_t(std::max(0, maxParticles));
  live_.reserve(capacity);
  view_.reserve(capacity);
}

void ParticleEmitter::onEnable() {
  shown().add(*this, activeIndex_);
  if (playOnShow) {
    clear(false);
    restart();
  }
}

void ParticleEmitter::onDisable() { shown().remove(activeIndex_); }

template <class F>
void ParticleEmitter::forSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  struct Walk {
    F& f;
    void operator()(GameObject& o) const {
      for (int i = 0; i < o.childCount(); ++i) {
        GameObject& child = *o.child(i);
        // Skipping a dead child skips everything below it as well.
        if (!child.alive()) continue;
        for (int c = 0; c < child.componentCount(); ++c)
          if (auto* e = dynamic_cast<ParticleEmitter*>(child.component(c)); e && e->alive()) f(*e);
        (*this)(child);
      }
    }
  };
  Walk{f}(gameObject());
}

void ParticleEmitter::restart() {
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  burstDue_ = true;
  emitting_ = true;
  playing_ = true;
}

void ParticleEmitter::play(bool withChildren) {
  forSelfAndChildren(withChildren, [](ParticleEmitter& e) {
    // Tests emitting_ rather than playing_, so an emitter whose cycle is over but whose particles
    // still fly starts a new cycle beside them.
    if (!e.emitting_) e.restart();
  });
}

void ParticleEmitter::stop(bool withChildren) {
  forSelfAndChildren(withChildren, [](ParticleEmitter& e) {
    e.emitting_ = false;
    // Clears at once, even with particles in flight; simulate does not test this flag, so they
    // still move and age.
    e.playing_ = false;
  });
}

void ParticleEmitter::clear(bool withChildren) {
  forSelfAndChildren(withChildren, [](ParticleEmitter& e) {
    e.live_.clear();
    e.view_.clear();
    // With no particles and no births to come nothing is left to wait for; an emitter still in its
    // cycle goes on playing.
    if (!e.emitting_) e.playing_ = false;
  });
}

glm::vec3 ParticleEmitter::drawDirection() {
  const float len = glm::length(direction);
  const glm::vec3 axis = len > 1e-6f ? direction / len : glm::vec3(0.0f, 1.0f, 0.0f);
  // Uniform over the cap of the sphere within `spread` of the axis.
  const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  // Equal steps of z cover equal areas of a sphere, so an even draw gives an even spread. A spread
  // of 60 makes cosMax 0.5 and z 0.5 to 1; a spread of 0 makes z 1 and r 0, which is the axis
  // itself.
  const float z = cosMax + (1.0f - cosMax) * random_.value();
  const float phi = glm::two_pi<float>() * random_.value();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  // The helper must not be nearly parallel to the axis, or the cross product would shrink towards
  // zero and could not be normalized.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  return u * (r * std::cos(phi)) + v * (r * std::sin(phi)) + axis * z;
}

void ParticleEmitter::spawn(float age) {
  if (int(live_.size()) >= maxParticles) return;
  Live p;
  p.lifetime = lifetime.draw(random_);
  const glm::vec3 dir = drawDirection();
  const float speed = startSpeed.draw(random_);
  p.size = startSize.draw(random_);
  if (age >= p.lifetime) return;  // born and gone within this step
  if (worldSpace) {
    p.position = transform().position();
    p.velocity = transform().rotation() * dir * speed;
  } else {
    p.position = glm::vec3(0.0f);
    p.velocity = dir * speed;
  }
  // Born `age` seconds before the end of the step: it has flown that long already.
  p.position += p.velocity * age + 0.5f * simulationGravity_ * age * age;
  // Follows the position update, which needs the launch velocity. Launched at 4 against gravity
  // -10 with age 0.5, a particle has moved 2 - 1.25 = 0.75 and now has velocity -1.
  p.velocity += simulationGravity_ * age;
  p.age = age;
  live_.push_back(p);
}

void ParticleEmitter::spawnSpread(int count, float span, float left) {
  // Each birth sits in the middle of its share of the span: 4 births with span and left both 1 get
  // ages 0.875, 0.625, 0.375 and 0.125.
  for (int k = 0; k < count; ++k) spawn(left - span * (float(k) + 0.5f) / float(count));
}

void ParticleEmitter::emit(float seconds) {
  const float cycle = std::max(duration, kShortestCycle);
  float left = seconds;
  while (left > 0.0f && emitting_) {
    if (burstDue_) {
      burstDue_ = false;
      for (int k = 0; k < burst; ++k) spawn(left);
    }
    // Stops at the end of the cycle, so one long step may run through several cycles. If the
    // duration was cut below the time already spent, the span is 0 and the cycle ends at once.
    const float span = std::max(0.0f, std::min(left, cycle - cycleTime_));
    // The fraction of a birth is carried on: rate 30 over 0.05 seconds gives 1.5, so one is born
    // now and two in the next such step.
    rateCarry_ += rate * span;
    const int count = int(rateCarry_);
    rateCarry_ -= float(count);
    spawnSpread(count, span, left);
    cycleTime_ += span;
    left -= span;
    if (cycleTime_ >= cycle) {
      if (looping) {
        cycleTime_ = 0.0f;
        burstDue_ = true;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleEmitter::simulate(float seconds) {
  if (seconds > 0.0f) {
    // Gravity is authored in world axes, so particles kept in the object's space need it turned
    // into those axes. It is set before emit because spawn reads it.
    simulationGravity_ = worldSpace ? gravity : glm::inverse(transform().rotation()) * gravity;
    for (std::size_t i = 0; i < live_.size();) {
      Live& p = live_[i];
      p.age += seconds;
      if (p.age >= p.lifetime) {
        // The last particle fills the gap and `i` stays put, since that one has not been stepped
        // yet. Order in the list is not kept.
        p = live_.back();
        live_.pop_back();
        continue;
      }
      p.velocity += simulationGravity_ * seconds;
      p.position += p.velocity * seconds;
      ++i;
    }
    // Comes after the movement loop: spawn already advances newborns to the end of the step, and
    // the loop would move them twice.
    if (emitting_) emit(seconds);
    if (!emitting_ && live_.empty()) playing_ = false;
  }
  // Runs for a step of 0 seconds too, so particles in the object's space follow it while time
  // stands still.
  refreshView();
}

void ParticleEmitter::refreshView() {
  view_.resize(live_.size());
  if (live_.empty()) return;
  const glm::mat4& toWorld = transform().localToWorld();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const Live& p = live_[i];
    // Stays below 1 and never divides by 0, because a particle is kept only while its age is less
    // than its lifetime.
    const float t = p.age / p.lifetime;
    Particle& out = view_[i];
    out.position = worldSpace ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
    out.size = p.size * sizeOverLife.curve.evaluate(t, glm::vec4(1.0f)).x;
    out.color = color * colorOverLife.curve.evaluate(t, glm::vec4(1.0f));
  }
}

void ParticleEmitter::simulateAll(World& world) {
  const float seconds = world.clock().deltaTime();
  shown().visit([&](ParticleEmitter& e) {
    // The list is shared by all worlds, so emitters of the others are passed over.
    if (&e.gameObject().world() == &world) e.simulate(seconds);
  });
}

ENG_REGISTER(ParticleEmitter) {
  c.field("duration", &ParticleEmitter::duration).atLeast(0)
      .field("looping", &ParticleEmitter::looping)
      .field("playOnShow", &ParticleEmitter::playOnShow)
      .field("burst", &ParticleEmitter::burst).atLeast(0)
      .field("rate", &ParticleEmitter::rate).atLeast(0)
      .field("lifetime", &ParticleEmitter::lifetime).atLeast(0)
      .field("startSpeed", &ParticleEmitter::startSpeed)
      .field("startSize", &ParticleEmitter::startSize).atLeast(0)
      .field("color", &ParticleEmitter::color)
      .field("direction", &ParticleEmitter::direction)
      .field("spread", &ParticleEmitter::spread)
      .field("gravity", &ParticleEmitter::gravity)
      .field("sizeOverLife", &ParticleEmitter::sizeOverLife)
      .field("colorOverLife", &ParticleEmitter::colorOverLife)
      .field("worldSpace", &ParticleEmitter::worldSpace)
      .field("maxParticles", &ParticleEmitter::maxParticles).within(0, kMostParticles);
}

}  // namespace eng
