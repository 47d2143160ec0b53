// Particle emitters through the real frame loop: bursts and rates, lifetimes, motion, the clock,
// play and stop, and the live particles the renderer reads.
#include <gtest/gtest.h>

#include "engine/anim/particle_emitter.h"
#include "tests/engine/anim/anim_fixture.h"

namespace {

using animtest::AnimGame;
using eng::ParticleEmitter;

// Adds an emitter whose particles live half a second and have no start speed, so they stay where
// they were born unless a test changes that. The other fields keep their defaults. The emitter
// belongs to the game's world, so the reference must not outlive `g`.
ParticleEmitter& makeEmitter(AnimGame& g, const char* name, glm::vec3 at = glm::vec3(0.0f)) {
  eng::GameObject* o = g.t.world().createObject(name);
  o->transform().setLocalPosition(at);
  auto* e = o->addComponent<ParticleEmitter>();
  e->lifetime = 0.5f;
  e->startSpeed = 0.0f;
  return *e;
}

TEST(Particles, ABurstSpawnsItsCountAndTheyDieAfterTheirLifetime) {
  AnimGame g("Empty");
  ParticleEmitter& e = makeEmitter(g, "Sparks", {1, 2, 3});
  e.burst = 12;
  e.duration = 0.2f;
  g.frames(1);
  ASSERT_EQ(e.particles().size(), 12u);
  EXPECT_TRUE(e.isPlaying());
  EXPECT_EQ(e.particles()[0].position, glm::vec3(1, 2, 3));
  // Frame 29 is at about 0.483 s: past the 0.2 s of emission but just short of the 0.5 s lifetime.
  g.frames(28);
  EXPECT_EQ(e.particles().size(), 12u);
  EXPECT_FALSE(e.isEmitting());
  EXPECT_TRUE(e.isPlaying());  // until the last particle has died
  // Frame 31, at about 0.517 s, is past the lifetime.
  g.frames(2);
  EXPECT_TRUE(e.particles().empty());
  EXPECT_FALSE(e.isPlaying());
}

TEST(Particles, ARateEmitsThroughTheCycleAndALoopBurstsEachCycle) {
  AnimGame g("Empty");
  ParticleEmitter& rate = makeEmitter(g, "Fountain");
  rate.rate = 30.0f;
  // Longer than the whole test, which runs about 1.9 s, so no particle dies and the live count
  // equals the births. The loop's lifetime is raised for the same reason.
  rate.lifetime = 5.0f;
  ParticleEmitter& loop = makeEmitter(g, "Pulse");
  loop.looping = true;
  loop.duration = 0.25f;
  loop.burst = 3;
  loop.lifetime = 5.0f;
  g.frames(55);  // bursts at 0, 0.25, 0.5 and 0.75
  EXPECT_EQ(loop.particles().size(), 12u);
  // 55 frames are 0.917 s, and 30 a second gives 27.5; the tolerance covers the fraction of a
  // particle still due.
  EXPECT_NEAR(double(rate.particles().size()), 27.5, 1.0);
  // One long frame, to 1.42 s, still gives every cycle it crosses its burst.
  g.longFrame(0.5f);
  // The long frame crosses the cycle starts at 1.0 and 1.25, adding two bursts of 3 to the 12.
  EXPECT_EQ(loop.particles().size(), 18u);
  g.frames(30);  // the one-second cycle of the rate is long over: 30 births in all
  EXPECT_NEAR(double(rate.particles().size()), 30.0, 1.0);
  EXPECT_FALSE(rate.isEmitting());
  // The last 30 frames reach 1.92 s and cross 1.5 and 1.75: two more bursts.
  EXPECT_EQ(loop.particles().size(), 24u);
}

TEST(Particles, StopAndPlay) {
  AnimGame g("Empty");
  ParticleEmitter& e = makeEmitter(g, "Trail");
  e.rate = 60.0f;
  e.looping = true;
  g.frames(10);
  const std::size_t before = e.particles().size();
  e.stop();
  // stop() ends isPlaying() at once even with particles alive, unlike an emitter that runs out by
  // itself, which counts as playing until its last particle dies.
  EXPECT_FALSE(e.isPlaying());
  g.frames(5);
  EXPECT_LE(e.particles().size(), before);  // no births, the live ones fly on
  // Only 15 frames, 0.25 s, have passed, so even the oldest particle is within its 0.5 s lifetime.
  EXPECT_FALSE(e.particles().empty());
  e.play();
  EXPECT_TRUE(e.isPlaying());
  // Drops the old particles but not the playing state, so the count below holds just the births of
  // the next 10 frames, at one a frame.
  e.clear();
  g.frames(10);
  EXPECT_NEAR(double(e.particles().size()), 10.0, 1.0);
}

TEST(Particles, PlayAndStopReachEmittersBelowUnlessAskedNotTo) {
  AnimGame g("Empty");
  ParticleEmitter& parent = makeEmitter(g, "Effect");
  parent.playOnShow = false;
  eng::GameObject* child = g.t.world().createObject("Sparkle", &parent.gameObject());
  auto* below = child->addComponent<ParticleEmitter>();
  // Both emitters have to be stopped before each play call, or a child already playing would tell
  // nothing about how far the call reached.
  below->stop();
  parent.stop();
  parent.play(false);
  EXPECT_FALSE(below->isPlaying());
  parent.stop();
  parent.play();
  EXPECT_TRUE(below->isPlaying());
  parent.stop();
  EXPECT_FALSE(below->isPlaying());
}

TEST(Particles, FreezeWhileTheClockIsFrozen) {
  AnimGame g("Empty");
  ParticleEmitter& e = makeEmitter(g, "Sparks");
  e.burst = 4;
  g.frames(1);
  g.setTimeScale(0.0f);
  // Two seconds of real frames, four times the lifetime: the particles survive only if their age
  // follows the scaled clock.
  g.frames(120);
  EXPECT_EQ(e.particles().size(), 4u);
  g.setTimeScale(1.0f);
  g.frames(40);
  EXPECT_TRUE(e.particles().empty());
}

TEST(Particles, FallUnderGravityAndChangeSizeAndColourOverTheirLife) {
  AnimGame g("Particles");
  auto* e = g.t.world().findPath("Falling")->getComponent<ParticleEmitter>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->isPlaying());  // playOnShow is false
  e->play();
  g.frames(60);
  ASSERT_EQ(e->particles().size(), 1u);
  const eng::Particle& p = e->particles()[0];
  // Start height 10 less the fall of one second, giving 5. Stepping the motion by frames of 1/60 s
  // can differ from the exact curve by about 0.08, which the tolerance of 0.1 allows.
  EXPECT_NEAR(p.position.y, 10.0f - 0.5f * 10.0f * 1.0f, 0.1f);
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);     // half its life: half of its start size
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);  // half faded
  EXPECT_FLOAT_EQ(p.color.r, 1.0f);
}

TEST(Particles, FollowTheirEmitterUnlessSimulatedInTheWorld) {
  AnimGame g("Empty");
  ParticleEmitter& local = makeEmitter(g, "OnCoin");
  ParticleEmitter& world = makeEmitter(g, "InWorld");
  for (ParticleEmitter* e : {&local, &world}) {
    e->burst = 1;
    e->lifetime = 2.0f;
  }
  world.worldSpace = true;
  // The burst is born while both emitters are at the origin; moving them afterwards is what tells
  // the two modes apart.
  g.frames(1);
  local.transform().setLocalPosition({0, 0, -5});
  world.transform().setLocalPosition({0, 0, -5});
  g.frames(1);
  // The particle that follows its emitter reads -5 here, so particles() gives positions with the
  // emitter's own position already applied.
  EXPECT_NEAR(local.particles()[0].position.z, -5.0f, 1e-4f);
  EXPECT_NEAR(world.particles()[0].position.z, 0.0f, 1e-4f);
}

TEST(Particles, TheRendererSeesOnlyShownEmittersWithParticles) {
  AnimGame g("Empty");
  ParticleEmitter& shown = makeEmitter(g, "A");
  ParticleEmitter& hidden = makeEmitter(g, "B");
  ParticleEmitter& idle = makeEmitter(g, "C");
  shown.burst = hidden.burst = 2;
  idle.stop();
  g.frames(1);
  // Hidden only after its burst was born, so it is being inactive that leaves it out, while `idle`
  // is active but never emitted.
  hidden.gameObject().setActive(false);
  std::vector<const ParticleEmitter*> seen;
  ParticleEmitter::forEachShown(g.t.world(), [&](const ParticleEmitter& e) { seen.push_back(&e); });
  EXPECT_EQ(seen, std::vector<const ParticleEmitter*>{&shown});
}

}  // namespace
