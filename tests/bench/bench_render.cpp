// Drawing cost on the software renderer: a run-like scene of a few dozen low-poly meshes under fog
// and the world's bend, drawn offscreen at 480 x 800, against an empty frame (clear and present).
// Prints the median frame rate of 300 frames, the draw calls per frame, how often a frame of the
// scene asked for memory from the C++ heap, and the scene's frame in empty frames; it never fails.
//
//   bench_render [--shot FILE]   (FILE: a screenshot of the scene, to look at)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/app.h"
#include "engine/render/camera.h"
#include "engine/render/curved_world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window_host.h"
#include "engine/scene/world.h"
#include "tests/bench/empty_frame.h"
#include "tests/support/test_app.h"

// Counts the C++ allocations made while frames are measured.
namespace {
// The constant initializer means this holds zero before any dynamic initialization runs, so an
// allocation made by another static object's constructor finds it ready.
std::atomic<long> gAllocations{0};
// Only the timed loop in measure() opens this gate, so building the scene and warming up add
// nothing to the count.
std::atomic<bool> gCounting{false};
}  // namespace

// Replaces the global operator new for the whole program, so it counts allocations from every
// thread, and array new too, since the standard new[] forwards here. Direct malloc calls are not
// counted. Nothing in the body may allocate with new, or it would call itself without end. A size
// of zero becomes one because malloc(0) may return null, which would be taken for a failure.
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both delete forms must use free, since the memory came from malloc; the compiler may choose the
// sized one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace eng;

constexpr int kWidth = 480, kHeight = 800, kFrames = 300;

// Read the product from right to left: scale along the shape's own axes, then turn, then move.
// Scaling after the turn would stretch a rotated shape along the wrong axes.
glm::mat4 place(glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f)) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(quatFromEuler(euler)) *
         glm::scale(glm::mat4(1.0f), scale);
}

// Takes 0xRRGGBB and returns opaque colour; the shifts bind tighter than the masks. For 0xB89A76
// the bytes are 184, 154 and 118, giving about 0.72, 0.60 and 0.46.
glm::vec4 hex(unsigned rgb) {
  return {float(rgb >> 16 & 255) / 255.0f, float(rgb >> 8 & 255) / 255.0f, float(rgb & 255) / 255.0f, 1.0f};
}

// One stretch of track: gravel bed, three lanes of rails and sleepers, grass verges.
MeshPtr trackChunk() {
  MeshBuilder b;
  b.addShape(Shape::plane, place({0, 0, 0}, {15, 1, 40}), hex(0xB89A76), {1, 1, 10});
  b.addShape(Shape::plane, place({-14, -0.05f, 0}, {13, 1, 40}), hex(0x7BC86C), {1, 1, 10});
  b.addShape(Shape::plane, place({14, -0.05f, 0}, {13, 1, 40}), hex(0x7BC86C), {1, 1, 10});
  for (float lane : {-5.0f, 0.0f, 5.0f}) {
    for (float side : {-0.8f, 0.8f}) b.addShape(Shape::box, place({lane + side, 0.1f, 0}, {0.15f, 0.2f, 40}), hex(0x8A8F99), {1, 1, 10});
    // Sleepers sit at z from -18 to 18, 4 apart. With chunks placed 40 apart, the next chunk's
    // first one lands at 22, so the spacing carries on across the seam.
    for (int i = 0; i < 10; ++i)
      b.addShape(Shape::box, place({lane, 0.04f, -18.0f + float(i) * 4.0f}, {2.2f, 0.08f, 0.5f}), hex(0x6E4B32));
  }
  return b.build("track");
}

MeshPtr building(unsigned wall, unsigned roof, float height) {
  MeshBuilder b;
  b.addShape(Shape::box, place({0, height / 2, 0}, {6, height, 6}), hex(wall));
  b.addShape(Shape::wedge, place({0, height + 1, 0}, {6.4f, 2, 6.4f}, {0, 90, 0}), hex(roof));
  // One row of windows for each full 3 units of height: 9 gives rows at y = 2, 5 and 8, and 15
  // gives five. They are centred at z = -3.02, just outside the wall's face at -3, so the wall
  // does not hide them.
  for (int floor = 0; floor < int(height / 3); ++floor)
    for (float x : {-1.6f, 1.6f})
      b.addShape(Shape::box, place({x, 2.0f + float(floor) * 3.0f, -3.02f}, {1.2f, 1.4f, 0.05f}), hex(0xFFF2C2));
  return b.build("building");
}

MeshPtr barrier() {
  MeshBuilder b;
  b.addShape(Shape::box, place({0, 1.0f, 0}, {3.6f, 0.6f, 0.3f}), hex(0xE8442E));
  b.addShape(Shape::box, place({0, 1.0f, -0.16f}, {1.0f, 0.62f, 0.02f}), hex(0xFFFFFF));
  for (float x : {-1.5f, 1.5f}) b.addShape(Shape::box, place({x, 0.4f, 0}, {0.25f, 0.8f, 0.25f}), hex(0xFFD23F));
  return b.build("barrier");
}

MeshPtr coin() {
  MeshBuilder b;
  // The thin 0.15 is applied along the cylinder's axis before the 90 degree turn about x, which
  // stands the disc on its edge.
  b.addShape(Shape::cylinder, place({0, 0, 0}, {0.9f, 0.15f, 0.9f}, {90, 0, 0}), hex(0xFFC933), {10, 1, 1});
  return b.build("coin");
}

MeshPtr tree() {
  MeshBuilder b;
  b.addShape(Shape::cylinder, place({0, 0.8f, 0}, {0.4f, 1.6f, 0.4f}), hex(0x7A5232), {6, 1, 1});
  b.addShape(Shape::cone, place({0, 3.0f, 0}, {2.6f, 3.2f, 2.6f}), hex(0x3E9E4F), {7, 1, 1});
  return b.build("tree");
}

MeshPtr hero() {
  MeshBuilder b;
  b.addShape(Shape::box, place({0, 1.3f, 0}, {0.8f, 0.9f, 0.5f}), hex(0x2F7DE1));
  b.addShape(Shape::sphere, place({0, 2.05f, 0}, {0.55f, 0.55f, 0.55f}), hex(0xF2C7A5), {10, 1, 1});
  for (float x : {-0.22f, 0.22f}) b.addShape(Shape::box, place({x, 0.45f, 0}, {0.28f, 0.9f, 0.3f}), hex(0x333B4F));
  b.addShape(Shape::box, place({0, 2.35f, 0}, {0.6f, 0.15f, 0.6f}), hex(0xE8442E));
  return b.build("hero");
}

GameObject* show(World& world, const MeshPtr& mesh, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f),
                 MaterialPtr material = nullptr) {
  GameObject* o = world.createObject(mesh->name());
  o->transform().setPosition(position);
  o->transform().setEulerAngles(euler);
  auto* r = o->addComponent<MeshRenderer>();
  r->setMesh(mesh);
  r->setMaterial(std::move(material));
  return o;
}

void buildRunScene(World& world) {
  GameObject* cam = world.createObject("MainCamera");
  cam->transform().setPosition({0, 6.5f, -9});
  cam->transform().setEulerAngles({16, 0, 0});
  auto* camera = cam->addComponent<Camera>();
  camera->farClip = 220.0f;
  auto* bend = cam->addComponent<CurvedWorld>();
  bend->bendX = 0.5f;
  bend->bendY = 1.6f;
  bend->biasY = 12.0f;

  GameObject* sun = world.createObject("Sun");
  sun->transform().setEulerAngles({35, -40, 0});
  sun->addComponent<Light>();
  RenderSettings& s = renderSettings();
  s.fog = true;
  s.fogStart = 45.0f;
  s.fogEnd = 130.0f;

  const MeshPtr track = trackChunk();
  // Centres at 10, 50, 90 and 130 cover z from -10 to 150, which reaches past the fog's end at
  // 130.
  for (int i = 0; i < 4; ++i) show(world, track, {0, 0, 10.0f + float(i) * 40.0f});
  const MeshPtr houses[] = {building(0xF28C6B, 0x8C3B2E, 9), building(0x7EC8E3, 0x3A5E8C, 12),
                            building(0xF5D76E, 0xA0522D, 6), building(0xC39BD3, 0x5B3A73, 15)};
  // Integer division puts houses in pairs, one on each side at the same z, from 6 to 118. The
  // index (i * 3) % 4 runs 0, 3, 2, 1, so the two of a pair differ and each design is used four
  // times.
  for (int i = 0; i < 16; ++i) {
    const float z = 6.0f + float(i / 2) * 16.0f;
    show(world, houses[(i * 3) % 4], {i % 2 ? 19.0f : -19.0f, 0, z}, {0, i % 2 ? -90.0f : 90.0f, 0});
  }
  const MeshPtr trees = tree();
  for (int i = 0; i < 10; ++i) show(world, trees, {(i % 2 ? 11.0f : -11.0f) + float(i % 3), 0, 12.0f + float(i) * 12.0f});
  const MeshPtr barriers = barrier();
  // i % 3 - 1 gives -1, 0, 1, so the barriers cycle through the lanes at x = -5, 0 and 5 that
  // trackChunk() lays.
  for (int i = 0; i < 6; ++i) show(world, barriers, {float(i % 3 - 1) * 5.0f, 0, 20.0f + float(i) * 18.0f});
  const MeshPtr coins = coin();
  for (int i = 0; i < 20; ++i) show(world, coins, {5.0f, 1.0f, 6.0f + float(i) * 3.0f}, {0, float(i) * 17.0f, 0});
  show(world, hero(), {0, 0, 0});
  MeshBuilder b;
  b.addShape(Shape::plane, place({0, 0, 0}, {1.6f, 1, 1.6f}), glm::vec4(1.0f));
  // Lifted 0.03 above the gravel at y = 0, since two surfaces in the same plane would fight over
  // depth.
  show(world, b.build("shadow"), {0, 0.03f, 0}, glm::vec3(0.0f), findMaterial("blob_shadow"));
}

// The fields are taken differently: fps from the median frame, allocations as a mean over the
// timed frames, and draw calls from the renderer's statistics as they stand after the loop.
struct Figures {
  double fps;
  int drawCalls;
  double allocationsPerFrame;
};

Figures measure(App& app) {
  using clock = std::chrono::steady_clock;
  // Untimed frames first, so that work done on the first frames after a scene change stays out of
  // the figures.
  for (int i = 0; i < 30; ++i) {
    app.runFrame(1.0f / 60.0f);
    app.host().present();
  }
  std::vector<double> seconds;
  // Reserved before counting starts; otherwise the vector's own growth would show up as
  // allocations of the frame.
  seconds.reserve(kFrames);
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = clock::now();
    app.runFrame(1.0f / 60.0f);
    app.host().present();
    seconds.push_back(std::chrono::duration<double>(clock::now() - t0).count());
  }
  gCounting = false;
  // Puts the middle value at index 150 without sorting the rest; with an even count this is the
  // upper of the two middle frames.
  std::nth_element(seconds.begin(), seconds.begin() + kFrames / 2, seconds.end());
  return {1.0 / seconds[kFrames / 2], renderStats().drawCalls, double(gAllocations.load()) / kFrames};
}

}  // namespace

int main(int argc, char** argv) {
  // The figure that matters is Mesa's software renderer on two threads; a caller may choose others.
  ::setenv("LP_NUM_THREADS", "2", 0);
  std::string shot;
  // The argument after --shot is consumed as the file name. A trailing --shot with no name is
  // ignored, and the last of several wins.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = argv[++i];

  Options o;
  o.host = HostKind::offscreen;
  o.width = kWidth;
  o.height = kHeight;
  o.contentDir = VELLORAN_TEST_FIXTURES "/../engine/render/fixtures/scene";
  o.scene = "Empty";
  o.dataDir = eng::testing::freshTempDir("bench-render");
  std::string error;
  auto host = WindowHost::open(HostKind::offscreen, o, error);
  if (!host) {
    std::printf("bench_render: cannot draw here (%s); nothing measured\n", error.c_str());
    return 0;
  }
  App app(o);
  app.setHost(std::move(host));
  if (!app.start(GameSetup{})) {
    std::printf("bench_render: the app did not start; nothing measured\n");
    return 0;
  }

  buildRunScene(app.world());

  const Figures scene = measure(app);
  // Copied by value now, because measuring the empty frame below overwrites the shared statistics.
  // The screenshot also waits until the scene has been timed, so its cost is in neither figure.
  const RenderStats stats = renderStats();
  if (!shot.empty() && !saveScreenshot(shot, error)) std::printf("bench_render: no screenshot: %s\n", error.c_str());

  empty_frame::show(app.world());
  const Figures empty = measure(app);

  // Read back rather than assumed, since the setenv call above leaves a caller's own value in
  // place.
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_render: %d x %d offscreen, LP_NUM_THREADS=%s, median of %d frames\n", kWidth, kHeight,
              threads ? threads : "(unset)", kFrames);
  std::printf("  run scene:   %7.1f frames/s, %d draw calls, %d objects drawn, %d triangles, %.2f allocations a frame\n",
              scene.fps, scene.drawCalls, stats.instances, stats.triangles, scene.allocationsPerFrame);
  std::printf("  empty frame: %7.1f frames/s, %d draw calls\n", empty.fps, empty.drawCalls);
  empty_frame::printRatio(scene.fps, empty.fps, "no target; the figure to compare from change to change");
  return 0;
}
