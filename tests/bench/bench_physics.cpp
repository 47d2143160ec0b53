// The physics step on a running track: 500 box colliders in 20 chunks, carried towards the hero by
// their transforms every frame and sent back ahead when they pass, with one dynamic body standing
// on them. Each timed frame runs exactly one fixed step; the figure is the median frame, which is
// the fixed step plus a frame with almost nothing else in it. Target: 0.3 ms or less per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace {

constexpr int chunkCount = 20;
constexpr int collidersPerChunk = 25;
constexpr float chunkLength = 10.0f;

// Moves every chunk towards −z and puts the ones behind the hero back at the far end, as the
// track generator does in the late update.
struct Track : eng::Behaviour {
  std::vector<eng::GameObject*> chunks;
  void lateUpdate() override {
    const float step = 20.0f * eng::Time::deltaTime();
    for (eng::GameObject* c : chunks) {
      glm::vec3 p = c->transform().position();
      p.z -= step;
      if (p.z < -30.0f) p.z += chunkCount * chunkLength;
      c->transform().setPosition(p);
    }
  }
};

eng::GameObject* box(eng::World& w, const std::string& name, glm::vec3 at, glm::vec3 size, eng::GameObject* parent,
                     bool trigger) {
  eng::GameObject* o = w.createObject(name, parent);
  o->transform().setLocalPosition(at);
  o->transform().setLocalScale(size);
  o->addComponent<eng::Collider>()->isTrigger = trigger;
  return o;
}

void buildTrack(eng::World& w) {
  auto* track = w.createObject("Track")->addComponent<Track>();
  for (int c = 0; c < chunkCount; ++c) {
    eng::GameObject* chunk = w.createObject("Chunk" + std::to_string(c));
    chunk->transform().setPosition({0, 0, -20.0f + c * chunkLength});
    track->chunks.push_back(chunk);
    box(w, "Ground", {0, -0.5f, chunkLength * 0.5f}, {15, 1, chunkLength}, chunk, false);
    // Side walls, obstacles out of the middle lane (so the hero runs on), and coins over it.
    box(w, "WallLeft", {-8, 1, chunkLength * 0.5f}, {1, 2, chunkLength}, chunk, false);
    box(w, "WallRight", {8, 1, chunkLength * 0.5f}, {1, 2, chunkLength}, chunk, false);
    for (int i = 0; i < 10; ++i)
      box(w, "Obstacle", {i % 2 ? -5.0f : 5.0f, 1, 0.5f + i}, {2, 2, 0.5f}, chunk, false);
    for (int i = 0; i < collidersPerChunk - 13; ++i)
      box(w, "Coin", {0, 1, 0.4f + i * 0.8f}, {0.5f, 0.5f, 0.5f}, chunk, true);
  }
}

void physicsStepOnAMovingTrack(benchmark::State& state) {
  eng::log::setLevel(eng::log::Level::warning);
  eng::testing::TestApp t;
  eng::World& w = t.world();
  buildTrack(w);
  eng::GameObject* hero = w.createObject("Hero");
  auto* body = hero->addComponent<eng::RigidBody>();
  body->freezeRotation = body->freezePositionZ = body->neverSleep = true;
  body->interpolate = true;
  box(w, "HeroBody", {0, 1, 0}, {1, 2, 1}, hero, false);
  for (int i = 0; i < 100; ++i) t.app().runFrame(eng::Clock::fixedStep);

  std::vector<double> ms;
  ms.reserve(100000);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    t.app().runFrame(eng::Clock::fixedStep);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  // The median is the target's figure; the steps that also refit many broadphase boxes show in
  // the slow end.
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["colliders"] = double(chunkCount * collidersPerChunk + 1);
  state.SetLabel("median ms per fixed step; target <= 0.3");
}

}  // namespace

BENCHMARK(physicsStepOnAMovingTrack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
