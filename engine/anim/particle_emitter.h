#pragma once
// A particle emitter: points that are born at the object, fly off and fade. It simulates on game
// time (frozen while the time scale is 0) in the animation step; the renderer draws the live
// particles as camera-facing quads from particles().
//
// In content (every field optional):
//   {"class": "ParticleEmitter",
//    "duration": 1.0,          seconds of one emission cycle
//    "looping": false,         cycles again and again until stopped
//    "playOnShow": true,       starts afresh whenever the object is shown
//    "burst": 12,              particles at the start of each cycle
//    "rate": 0,                particles per second through the cycle
//    "lifetime": [0.5, 0.8],   seconds; a number, or a range each particle draws from
//    "startSpeed": 4,          world units per second, along "direction" within "spread"
//    "startSize": 0.3,         world units across
//    "color": "#FFD040FF",     at birth
//    "direction": [0, 1, 0],   in the object's own axes
//    "spread": 30,             degrees off "direction", 0 to 180 (180: every way)
//    "gravity": [0, -9.8, 0],  world units per second squared, in the world's axes
//    "sizeOverLife": [[0, 1], [1, 0]],                     times "startSize"; time 0 to 1 of a life
//    "colorOverLife": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]], times "color"
//    "worldSpace": false,      false: the particles move with the object; true: they stay where born
//    "maxParticles": 100}      live at once; more are not born
//
// A non-looping emitter is playing from play() until its cycle is over and its last particle has
// died, so pools that wait for "not playing" always get their effect back.
#include <glm/glm.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/active_list.h"
#include "engine/anim/float_range.h"
#include "engine/anim/key_curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

namespace eng {

class World;

// A live particle as the renderer draws it.
struct Particle {
  glm::vec3 position{0.0f};  // world
  float size = 0.0f;
  glm::vec4 color{1.0f};
};

class ParticleEmitter : public Behaviour {
 public:
  ParticleEmitter();
  ~ParticleEmitter() override;

  float duration = 1.0f;
  bool looping = false;
  bool playOnShow = true;
  int burst = 0;
  float rate = 0.0f;
  FloatRange lifetime{1.0f};
  FloatRange startSpeed{1.0f};
  FloatRange startSize{1.0f};
  glm::vec4 color{1.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float spread = 0.0f;
  glm::vec3 gravity{0.0f};
  CurveField<1> sizeOverLife;
  CurveField<4> colorOverLife;
  bool worldSpace = false;
  int maxParticles = 100;

  // Starts a cycle unless one is emitting. With children, the emitters below it start too.
  void play(bool withChildren = true);
  // Stops emitting; the live particles fly on until they die.
  void stop(bool withChildren = true);
  // Removes every live particle.
  void clear(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  std::span<const Particle> particles() const { return view_; }

  // The animation step of the frame: every shown, enabled emitter of `world` simulates.
  static void simulateAll(World& world);
  // Every shown, enabled emitter of `world` with live particles, for the renderer.
  template <class F>
  static void forEachShown(const World& world, F&& visit) {
    std::as_const(shown()).visit([&](const ParticleEmitter& e) {
      if (&e.gameObject().world() == &world && !e.view_.empty()) visit(e);
    });
  }

 private:
  struct Live {
    glm::vec3 position;  // in the simulation's space: the world's, or the object's own
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
  };
  static ActiveList<ParticleEmitter>& shown();
  template <class F>
  void forSelfAndChildren(bool withChildren, F&& f);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void simulate(float seconds);
  void emit(float seconds);
  // Spreads `count` births evenly over the last `span` seconds of a step with `left` seconds to go.
  void spawnSpread(int count, float span, float left);
  void spawn(float age);
  void restart();
  glm::vec3 drawDirection();
  void refreshView();

  std::vector<Live> live_;
  std::vector<Particle> view_;
  Random random_;
  glm::vec3 simulationGravity_{0.0f};
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;
  // The cycle's burst is still to come; its size is read when it comes, so game code may set it
  // after play().
  bool burstDue_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  int activeIndex_ = -1;
};

}  // namespace eng
