// The drawing hosts: SDL's events as the game's input, frame pacing, resizing and focus, and the
// message when no window can be opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/sdl_events.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window_host.h"
#include "offscreen_app.h"
#include "tests/support/test_app.h"

namespace eng::testing {
namespace {

// Positions are in window units from the top left, as SDL sends them. `which` names the device: 0
// stands for an ordinary mouse here, and SDL_TOUCH_MOUSEID marks the copy SDL makes of a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y running down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A held key arrives from SDL as further key-down events with `repeat` set, which is the case the
// flag builds.
SDL_Event key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(id);
  return e;
}

// Feeds hand-made SDL events straight to the translator, so no window or video driver is needed.
// Pointer and key events end up in `input`, quit and focus changes in `happened`.
class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    input.clearFrameEvents();
    if (input.pointerHeld()) input.pointerUp({0, 0});
    // pointerUp() leaves a release behind for the current frame, so the events are cleared a
    // second time.
    input.clearFrameEvents();
    // Window size first, then size in pixels. Equal sizes mean a scale of 1.
    events.setSizes({60, 80}, {60, 80});
  }
  void send(const SDL_Event& e) { events.handle(e, input, happened); }
  Input input;
  detail::SdlEventTranslator events;
  detail::WindowEvents happened;
};

TEST_F(Events, MouseIsThePointerWithTheOriginAtTheBottomLeft) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  EXPECT_TRUE(input.pointerWentDown());
  // The pointer is at the middle of the pixel, hence the half, and y is turned over: 80 - 20.5 =
  // 59.5.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10.5f, 59.5f));
  send(mouseMotion(30, 0));
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.5f, 79.5f));
  send(mouseButton(SDL_MOUSEBUTTONUP, 30, 79));
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_FALSE(input.pointerHeld());
  // A release brings its own position: no motion to row 79 was sent, yet the pointer ends at 80 -
  // 79.5 = 0.5.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.5f, 0.5f));

  input.clearFrameEvents();
  send(mouseMotion(5, 5));
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.5f, 0.5f)) << "no hovering pointer, as on a phone";
}

TEST_F(Events, DenseScreensCountInPixelsNotWindowUnits) {
  events.setSizes({30, 40}, {60, 80});
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  // The scale is 2, and the half is added before scaling: (10 + 0.5) x 2 = 21 and (40 - 10.5) x 2
  // = 59.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(21.0f, 59.0f));
}

TEST_F(Events, FirstFingerIsThePointerAndOthersAreIgnored) {
  send(finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
  EXPECT_TRUE(input.pointerWentDown());
  // Fractions are scaled without the half pixel a mouse gets: 0.25 x 60 = 15 and (1 - 0.25) x 80 =
  // 60.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(15.0f, 60.0f));
  send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  send(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
  send(finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
  EXPECT_TRUE(input.pointerHeld()) << "the second finger lifted, not the first";
  EXPECT_EQ(input.pointerPosition(), glm::vec2(15.0f, 60.0f));
  // SDL copies touches as mouse events; the pointer must not see them twice.
  send(mouseButton(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(input.pointerHeld());
  // Finger 7 still steers the pointer after the second finger and the copied mouse event have come
  // and gone.
  send(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.0f, 40.0f));
}

TEST_F(Events, KeysStandInForTheBackKeySwipesAndTheDoubleTap) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  const Case cases[] = {{SDL_SCANCODE_ESCAPE, Key::back}, {SDL_SCANCODE_AC_BACK, Key::back},
                        {SDL_SCANCODE_LEFT, Key::left},    {SDL_SCANCODE_RIGHT, Key::right},
                        {SDL_SCANCODE_UP, Key::up},        {SDL_SCANCODE_DOWN, Key::down},
                        {SDL_SCANCODE_SPACE, Key::space}};
  for (const Case& c : cases) {
    input.clearFrameEvents();
    send(key(c.code));
    EXPECT_TRUE(input.keyWentDown(c.key)) << SDL_GetScancodeName(c.code);
    // Clears the real press, so a key seen as down after this could only come from the repeat.
    input.clearFrameEvents();
    send(key(c.code, true));
    EXPECT_FALSE(input.keyWentDown(c.key)) << SDL_GetScancodeName(c.code) << ": a held key repeats nothing";
  }
}

TEST_F(Events, LosingFocusLetsGoOfTheHeldPointer) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  // Clearing removes the events of the frame but not the held state, which is what losing focus
  // has to end.
  input.clearFrameEvents();
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(happened.focusLost);
  // The release shows up as an ordinary pointer-up, so code waiting for the end of a press gets
  // one.
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_FALSE(input.pointerHeld());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_TRUE(happened.quit);
}

TEST(FramePacer, PacesToTheFramePeriodAndClampsAStall) {
  double now = 100.0;
  double slept = 0.0;
  // Takes the period, the longest frame it may report, a clock and a sleep function. Sleeping
  // moves the fake clock on, so the test takes no real time and its sums are exact.
  detail::FramePacer pacer(1.0 / 60.0, 0.1, [&] { return now; }, [&](double s) {
    slept += s;
    now += s;
  });
  // There is no earlier frame to measure from, so one full period is reported.
  EXPECT_FLOAT_EQ(pacer.next(), 1.0f / 60.0f) << "the first frame";
  now += 0.005;  // a quick frame waits for the rest of its period
  EXPECT_NEAR(pacer.next(), 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(slept, 1.0 / 60.0 - 0.005, 1e-6);
  now += 0.5;  // a stall
  // The stall lasted 0.5 seconds, but the game is told 0.1, so nothing jumps ahead by half a
  // second.
  EXPECT_FLOAT_EQ(pacer.next(), 0.1f);
  slept = 0.0;
  now += 0.001;
  EXPECT_NEAR(pacer.next(), 1.0 / 60.0, 1e-4) << "the rhythm starts again after the stall";
  // After 0.001 seconds of work about 0.0157 remain to be slept. A pacer trying to catch up on the
  // periods lost in the stall wouldn't sleep at all here.
  EXPECT_GT(slept, 0.01);
}

TEST(FramePacer, WithoutPacingFramesLastAsLongAsTheyTook) {
  double now = 0.0;
  int sleeps = 0;
  // A period of 0 turns pacing off, while the limit of 0.1 seconds still holds.
  detail::FramePacer pacer(0.0, 0.1, [&] { return now; }, [&](double) { ++sleeps; });
  // Gives the next call a time to measure from; its own result doesn't matter here.
  pacer.next();
  now += 0.004;
  EXPECT_NEAR(pacer.next(), 0.004, 1e-6);
  now += 3.0;
  EXPECT_FLOAT_EQ(pacer.next(), 0.1f);
  EXPECT_EQ(sleeps, 0);
}

TEST(Hosts, OffscreenHostTakesANewSizeAndReportsLostFocusForOneFrame) {
  Options o;
  o.width = 48;
  o.height = 32;
  std::string why;
  auto host = WindowHost::open(HostKind::offscreen, o, why);
  if (!host) GTEST_SKIP() << "cannot draw here: " << why;
  EXPECT_TRUE(host->draws());
  EXPECT_EQ(host->screenSize(), glm::ivec2(48, 32));
  // Device has to report the host's size too, both after opening and after resize().
  EXPECT_EQ(Device::screenWidth(), 48);
  host->resize({20, 30});
  EXPECT_EQ(host->screenSize(), glm::ivec2(20, 30));
  EXPECT_EQ(Device::screenHeight(), 30);

  Input input;
  SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_PushEvent(&lost);
  EXPECT_TRUE(host->pollEvents(input));
  EXPECT_TRUE(host->focusLostThisFrame());
  // Nothing new is in the queue, so this poll shows that the flag is reset by polling and not by a
  // later event.
  EXPECT_TRUE(host->pollEvents(input));
  EXPECT_FALSE(host->focusLostThisFrame());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(host->pollEvents(input)) << "closing the window ends the game";
}

// SDL settles its video driver once per process, so the window is tried in a process of its own
// (this test program again, running only the probe) with the driver SDL falls back to without a
// display.
TEST(Hosts, WindowWithoutADisplayFailsSayingWhatToRunInstead) {
  const auto out = freshTempDir("no-display") / "probe.txt";
  // The path is built from this process's id because /proc/self, resolved inside the shell that
  // system() starts, would not lead to this program. The first variable unlocks the probe, which
  // skips itself otherwise, and both output streams go to the file.
  const std::string command = "VELLORAN_WINDOW_PROBE=1 SDL_VIDEODRIVER=offscreen /proc/" + std::to_string(::getpid()) +
                              "/exe --gtest_filter=Hosts.WindowProbe > " + out.string() + " 2>&1";
  // The probe prints its result and expects nothing, so failing to open a window still ends with
  // 0; another code means that it didn't run properly.
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("probe: no window: cannot open a window"), std::string::npos) << said;
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  EXPECT_NE(said.find("--offscreen"), std::string::npos) << said;
}

TEST(Hosts, WindowProbe) {
  if (!std::getenv("VELLORAN_WINDOW_PROBE")) GTEST_SKIP() << "run by WindowWithoutADisplayFailsSayingWhatToRunInstead";
  std::string error;
  auto host = WindowHost::open(HostKind::windowed, Options{}, error);
  // The test above searches for this line, so the prefix and the start of the error text must stay
  // in step with what it expects.
  std::printf("probe: %s%s\n", host ? "a window" : "no window: ", error.c_str());
}

TEST(Hosts, WindowedHostDrawsAndPresentsOnARealDisplay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  Options o;
  o.host = HostKind::windowed;
  o.width = 40;
  o.height = 30;
  o.contentDir = kRenderFixtures / "scene";
  o.scene = "RedBox";
  o.dataDir = freshTempDir("windowed");
  std::string why;
  auto host = WindowHost::open(HostKind::windowed, o, why);
  ASSERT_TRUE(host) << why;
  EXPECT_EQ(host->screenSize(), glm::ivec2(40, 30));
  App app(o);
  // The app owns the host from here on and `host` is empty, so the loop below goes through
  // app.host().
  app.setHost(std::move(host));
  ASSERT_TRUE(app.start(GameSetup{}));
  for (int i = 0; i < 3; ++i) {
    // The order of a frame: events first so that it sees fresh input, then the update and drawing
    // with the paced time, then present().
    ASSERT_TRUE(app.host().pollEvents(eng::input()));
    app.runFrame(app.host().nextFrameSeconds());
    app.host().present();
  }
  Image s;
  ASSERT_TRUE(captureScreen(s));
  EXPECT_TRUE(looksLike(pixelAt(s, 20, 15), {255, 0, 0}, 0));
}

}  // namespace
}  // namespace eng::testing
