// The small scene behaviours through the real frame loop, where the scenarios cannot see them:
// the count-up's every step, a gradient's vertex colours, what a behaviour missing its references
// says, the signal lights' cycle and timing, the flight's fog, the overlay's trim, the swapper's
// wrap, a label's backing, a self-destroying effect, the turning props and the speed lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/behaviours/auto_scale_ui_label.h"
#include "core/behaviours/change_height_fog.h"
#include "core/behaviours/change_light_fence.h"
#include "core/behaviours/debug_controller.h"
#include "core/behaviours/destroy_particle.h"
#include "core/hud/effect_up_score.h"
#include "core/behaviours/gradient.h"
#include "core/hub/modules.h"
#include "core/behaviours/rotate_particle_speed.h"
#include "core/behaviours/rotate_z_models.h"
#include "core/behaviours/shadow_fixed.h"
#include "core/behaviours/swapper.h"
#include "engine/anim/particle_emitter.h"
#include "engine/device/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget_rect.h"
#include "tests/support/test_app.h"

namespace {

// Builds small scenes by hand in a test world, lets the real frame loop run one behaviour at a
// time, and compares what it leaves on labels, materials, transforms, fog or in the log. A test
// adds the component, assigns its references before the next frame runs, then usually advances `t`
// by frames or seconds before it looks. Modules, the render settings and the screen size are
// shared state that outlives a test. The fixture resets the first two around the test body, while
// the speed line test puts the screen size back itself.
class SceneBehaviours : public ::testing::Test {
 protected:
  void SetUp() override { Modules::ResetAllValues(); }
  // Undoes what a test wrote to the global state, such as the fog range and the flight status, so
  // that the next test does not start with it.
  void TearDown() override {
    Modules::ResetAllValues();
    eng::resetRenderSettings();
  }
  // Constructed before SetUp and destroyed after TearDown, so both resets run while the app
  // exists.
  eng::testing::TestApp t;
};

// Collects each new text the label shows until the effect clears mesEffect, then checks the
// sequence, the largest font size on the way and the time it took.
TEST_F(SceneBehaviours, CountUpOfAHundredPassesItsTenthsAndOvershootsBeforeSettling) {
  eng::GameObject* number = t.world().createObject("Number");
  auto* label = number->addComponent<eng::Label>();
  label->setFontSize(20);
  label->setColor(glm::vec4(1.0f));
  auto* effect = number->addComponent<EffectUpScore>();
  t.frames(1);
  effect->StartEffect(100.0f);

  std::vector<std::string> shown;
  int largest = 0;
  const double started = eng::Time::time();
  double settledAt = 0.0;
  // The loop ends with the frame in which mesEffect goes false. The shown.empty() part only
  // guarantees a first pass, and 60 frames is the limit if the effect never settles.
  for (int frame = 0; frame < 60 && (effect->mesEffect || shown.empty()); ++frame) {
    t.frames(1);
    // Records a text only when it differs from the last one, because a rendered frame need not
    // contain a fixed step and would otherwise repeat an entry.
    if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    largest = std::max(largest, label->fontSize());
    if (!effect->mesEffect && settledAt == 0.0) settledAt = eng::Time::time();
  }
  // Ten steps of a tenth of 100, one step beyond to 110, then back to the exact value: twelve
  // texts, which is why twelve fixed steps are expected below.
  const std::vector<std::string> counted{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "100"};
  EXPECT_EQ(shown, counted);
  EXPECT_EQ(largest, 25) << "grows by addSizeFont at the turn";
  EXPECT_EQ(label->fontSize(), 20);
  EXPECT_EQ(label->color(), glm::vec4(1.0f));
  EXPECT_NEAR(settledAt - started, 12 * eng::Time::fixedDeltaTime(), 0.021) << "twelve fixed steps";
}

// The end colour belongs at the bottom left and the start colour at the top right. Offset pulls
// the far corner towards the end colour: at 0 it is pure blue, at 0.5 half red and half blue, at 1
// the whole picture is red.
TEST_F(SceneBehaviours, GradientBlendsEndToStartAcrossThePicture) {
  struct Case {
    Gradient::Type type;
    float offset;
    glm::vec4 bottomLeft, topRight;  // the colours of those two corners
  };
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const glm::vec4 half{0.498f, 0.0f, 0.498f, 1.0f};  // 127/255: the 8-bit blend rounds down
  for (const Case c : {Case{Gradient::Type::Vertical, 0.0f, red, blue},
                       Case{Gradient::Type::Horizontal, 0.0f, red, blue},
                       Case{Gradient::Type::Vertical, 0.5f, red, half},
                       Case{Gradient::Type::Vertical, 1.0f, red, red}}) {
    eng::GameObject* object = t.world().createObject("Graded");
    auto* picture = object->addComponent<eng::Picture>();
    auto* gradient = object->addComponent<Gradient>();
    gradient->GradientType = c.type;
    gradient->Offset = c.offset;
    gradient->StartColor = blue;
    gradient->EndColor = red;
    t.frames(1);
    // The gradient's fields were written directly, so the rebuild is requested by hand here. After
    // SetEndColor below there is no such request, so the setter has to cause the rebuild itself.
    picture->setMeshDirty();
    const eng::UiMesh& mesh = picture->mesh({{0, 0}, {100, 40}}, 1.0f);
    ASSERT_FALSE(mesh.vertices.empty());
    for (const eng::UiVertex& v : mesh.vertices) {
      const glm::vec2 corner = v.position;
      // Only vertices exactly on the two opposite corners are compared; any others are passed
      // over.
      if (corner == glm::vec2(0, 0)) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v.color[i], c.bottomLeft[i], 0.003f);
      }
      if (corner == glm::vec2(100, 40)) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v.color[i], c.topRight[i], 0.003f) << int(c.type) << " " << c.offset;
      }
    }
    // A new end colour shows at the next build, without anything else changing.
    gradient->SetEndColor({0, 1, 0, 1});
    // The start colour has no green, so a value of 1 means the undiluted end colour. This relies
    // on the first vertex of the mesh lying at the end colour's side for both gradient directions.
    EXPECT_NEAR(picture->mesh({{0, 0}, {100, 40}}, 1.0f).vertices.front().color.g, 1.0f, 0.003f);
    t.world().destroy(object);
  }
}

// Runs 60 frames in two halves with the hero raised in between, so a message repeated per frame or
// on movement would be counted more than once.
TEST_F(SceneBehaviours, BehavioursMissingWhatTheyNeedSayOnceWhichObjectAndLeaveTheFrameAlone) {
  eng::World& w = t.world();
  Modules::containMainGame = w.createObject("Main");
  // The fog acts only in this status, so the camera's behaviour really reaches the point where it
  // needs its material.
  Modules::statusGame = StatusGame::flyScene;
  eng::GameObject* hero = w.createObject("Hero", Modules::containMainGame.get());
  Modules::mainCharacter = hero;
  hero->addComponent<ShadowFixed>();  // neither a ray start nor a shadow template
  w.createObject("Camera")->addComponent<ChangeHeightFog>();
  w.createObject("Title")->addComponent<Gradient>();
  w.createObject("Lamp")->addComponent<ChangeLightFence>();
  const float fogStart = eng::renderSettings().fogStart;
  t.frames(30);
  // High enough that a fog with its material would have closed in, which gives the unchanged
  // fogStart below its meaning.
  hero->transform().setPosition({0, 40, 0});
  t.frames(30);
  EXPECT_EQ(eng::renderSettings().fogStart, fogStart) << "a fog without its backdrop material changes nothing";
  // The one child is the hero, so a shadow created under Main would make it two.
  EXPECT_EQ(Modules::containMainGame->childCount(), 1) << "no shadow made";

  // Read while the app is still running, so the messages must already have been written to the
  // file by now.
  std::ifstream file(t.dataDir() / "velloran.log");
  std::stringstream all;
  all << file.rdbuf();
  const std::string log = all.str();
  auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("ShadowFixed on 'Main/Hero': no pointRaycast"), 1) << log;
  EXPECT_EQ(count("ShadowFixed on 'Main/Hero': no fakeShadow"), 1) << log;
  EXPECT_EQ(count("ChangeHeightFog on 'Camera': no matBGFakeCity"), 1) << log;
  EXPECT_EQ(count("Gradient on 'Title': no picture or label"), 1) << log;
  EXPECT_EQ(count("ChangeLightFence on 'Lamp'"), 1) << log;
}

// Watches the renderer's material for 3600 frames, one minute at 60 frames a second. With waits of
// 5 to 10 seconds that gives roughly 6 to 12 changes, enough to see the cycle repeat.
TEST_F(SceneBehaviours, SignalLightsCycleGreenYellowRedOrGreenRedEachForFiveToTenSeconds) {
  auto red = std::make_shared<eng::Material>("red");
  auto green = std::make_shared<eng::Material>("green");
  auto yellow = std::make_shared<eng::Material>("yellow");
  for (const bool withYellow : {true, false}) {
    eng::GameObject* lamp = t.world().createObject("Lamp");
    auto* renderer = lamp->addComponent<eng::MeshRenderer>();
    renderer->setMaterial(red);
    auto* fence = lamp->addComponent<ChangeLightFence>();
    fence->lightRed = red;
    fence->lightGreen = green;
    // Without this the yellow material stays null, and the lamp is expected to go from green
    // straight to red.
    if (withYellow) fence->lightYellow = yellow;

    std::vector<std::string> order;
    // Starts with the current time so that the first wait, on the initial red, is measured like
    // the later ones.
    std::vector<double> changedAt{eng::Time::time()};
    // Materials are told apart by address; the shared pointers above keep all three alive for the
    // whole test.
    const eng::Material* last = red.get();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      t.frames(1);
      if (renderer->material.get() != last) {
        last = renderer->material.get();
        order.push_back(last->name());
        changedAt.push_back(eng::Time::time());
      }
    }
    ASSERT_GE(order.size(), 6u);
    const std::vector<std::string> cycle =
        withYellow ? std::vector<std::string>{"green", "yellow", "red"} : std::vector<std::string>{"green", "red"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], cycle[i % cycle.size()]) << i;
    for (std::size_t i = 1; i < changedAt.size(); ++i) {
      // A change is noticed only at the end of a frame, so the bounds are widened by 0.02,
      // slightly more than one frame of 1/60 second.
      EXPECT_GE(changedAt[i] - changedAt[i - 1], 5.0 - 0.02);
      EXPECT_LE(changedAt[i] - changedAt[i - 1], 10.0 + 0.02);
    }
    t.world().destroy(lamp);
  }
}

TEST_F(SceneBehaviours, FlightFogClosesInWithHeightAndOnlyDuringTheFlight) {
  auto city = std::make_shared<eng::Material>("city");
  eng::GameObject* camera = t.world().createObject("Camera");
  auto* fog = camera->addComponent<ChangeHeightFog>();
  fog->matBGFakeCity = city;
  eng::GameObject* hero = t.world().createObject("Hero");
  Modules::mainCharacter = hero;
  eng::renderSettings().fogStart = 70.0f;
  eng::renderSettings().fogEnd = 130.0f;

  struct Case {
    StatusGame status;
    float height;
    float start, end, alpha;
  };
  // At height 25 in flight everything is halved: 70 to 35, 130 to 65 and alpha 1 to 0.5. At 60 the
  // start and the alpha have reached 0 while the end stops at 30. The same height 25 outside the
  // flight changes nothing.
  for (const Case c : {Case{StatusGame::play, 25, 70, 130, 1}, Case{StatusGame::flyScene, 25, 35, 65, 0.5f},
                       Case{StatusGame::flyScene, 60, 0, 30, 0}, Case{StatusGame::flyScene, 0, 70, 130, 1}}) {
    // Starts each case from a reset, so the last one, at height 0, does not inherit the closed fog
    // of the case before it.
    fog->ResetValue();
    Modules::statusGame = c.status;
    hero->transform().setPosition({0, c.height, 0});
    t.frames(3);
    EXPECT_NEAR(eng::renderSettings().fogStart, c.start, 1e-3f) << c.height;
    EXPECT_NEAR(eng::renderSettings().fogEnd, c.end, 1e-3f) << c.height;
    EXPECT_NEAR(city->getColor("_Color").a, c.alpha, 1e-3f) << c.height;
  }
  fog->ResetValue();
  EXPECT_EQ(city->getColor("_Color"), glm::vec4(1.0f));
}

TEST_F(SceneBehaviours, FrameRateOverlayKeepsItsLastThirtyLinesAndHidesWithoutTheSwitch) {
  eng::GameObject* overlay = t.world().createObject("Overlay");
  auto* label = t.world().createObject("Text", overlay)->addComponent<eng::Label>();
  auto* debug = overlay->addComponent<DebugController>();
  debug->textDebug = label;
  t.frames(1);
  EXPECT_FALSE(overlay->activeSelf()) << "a development aid, hidden unless the game runs with --dev-aids";

  std::string text = "line0";
  // Makes line0 to line30, which is 31 lines joined by 30 line breaks. After the trim 30 lines
  // remain, hence the 29 breaks counted below.
  for (int i = 1; i < 31; ++i) text += "\nline" + std::to_string(i);
  label->setText(text);
  debug->ClearText();
  // The line break is part of the comparison, since "line1" alone would also match the start of
  // "line10".
  EXPECT_EQ(label->text().substr(0, 6), "line1\n") << "31 lines lose the first";
  EXPECT_EQ(std::count(label->text().begin(), label->text().end(), '\n'), 29);
  debug->ClearText();
  EXPECT_EQ(std::count(label->text().begin(), label->text().end(), '\n'), 29) << "30 lines stay as they are";
}

TEST_F(SceneBehaviours, SwapperWrapsFromTheLastCharacterToTheFirst) {
  auto* swapper = t.world().createObject("Swapper")->addComponent<Swapper>();
  for (const char* name : {"A", "B", "C"}) swapper->character.push_back(t.world().createObject(name));
  // As it wakes with --dev-aids: the first character shown, the others hidden.
  swapper->character[1]->setActive(false);
  swapper->character[2]->setActive(false);
  std::vector<int> shown;
  for (int press = 0; press < 4; ++press) {
    swapper->Swap();
    shown.push_back(swapper->index);
    // No frame runs between the press and this check: Swap has to change index and visibility at
    // once, leaving exactly one character shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(swapper->character[std::size_t(i)]->activeSelf(), i == swapper->index);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

// The backing stays 20 wider than the text's rectangle, as with the 200 and 180 they start from.
// "ABCD" gives 108 + 20 = 128, and an empty text still leaves a backing of 100.
TEST_F(SceneBehaviours, LabelBackingGrowsWithTheTextKeepingItsMargin) {
  eng::World& w = t.world();
  auto* backing = w.createObject("Backing")->addComponent<eng::WidgetRect>();
  backing->setSize({200, 50});
  eng::GameObject* text = w.createObject("Text", &backing->gameObject());
  auto* textRect = text->addComponent<eng::WidgetRect>();
  textRect->setSize({180, 40});
  auto* label = text->addComponent<eng::Label>();
  auto* scale = text->addComponent<AutoScaleUILabel>();
  scale->background = backing;
  for (const auto& [words, width] : {std::pair{"ABCD", 128.0f}, std::pair{"Привет", 142.0f}, std::pair{"", 100.0f}}) {
    label->setText(words);
    t.frames(1);
    EXPECT_FLOAT_EQ(backing->width(), width) << words;
    EXPECT_FLOAT_EQ(textRect->width(), width - 20.0f) << words;
    // The text's rectangle started 40 high and has taken on the backing's height of 50.
    EXPECT_FLOAT_EQ(textRect->height(), 50.0f);
  }
}

TEST_F(SceneBehaviours, SelfDestroyingEffectWaitsForItsParticlesUnlessTimeMoreIsNegative) {
  struct Case {
    float timeMore;
    bool particles;
    float goneBy;  // seconds; 0: kept
  };
  // With particles lasting 1 second, timeMore 0.5 is added to them: 1 + 0.5 = 1.5. Without an
  // emitter only the 0.5 counts, and a negative timeMore keeps the object.
  for (const Case c : {Case{0.5f, true, 1.5f}, Case{0.5f, false, 0.5f}, Case{-1.0f, true, 0.0f}}) {
    eng::GameObject* effect = t.world().createObject("Effect");
    if (c.particles) effect->addComponent<eng::ParticleEmitter>()->duration = 1.0f;
    effect->addComponent<DestroyParticle>()->timeMore = c.timeMore;
    // Turns false once the object is destroyed, so it can be asked afterwards, unlike the raw
    // pointer.
    eng::Ref<eng::GameObject> handle = effect;
    const float check = c.goneBy > 0.0f ? c.goneBy : 3.0f;
    // Brackets the expected moment by a tenth of a second: for 1.5 the object must still exist at
    // 1.4 and be gone at 1.6. A kept object is checked around 3 seconds, well past its particles.
    t.seconds(check - 0.1f);
    EXPECT_TRUE(handle) << c.timeMore << " " << c.particles;
    t.seconds(0.2f);
    EXPECT_EQ(bool(handle), c.goneBy == 0.0f) << c.timeMore << " " << c.particles;
    if (handle) t.world().destroy(handle.get());
  }
}

TEST_F(SceneBehaviours, TurningPropsTurnAboutTheirOwnZAndABoardThumbnailStopsAtItsRestingAngle) {
  eng::GameObject* board = t.world().createObject("Board");
  board->transform().setEulerAngles({0, 90, 0});
  auto* rotate = board->addComponent<RotateZModels>();
  rotate->originAngle = {10, 20, 0};
  t.seconds(1.0f);
  EXPECT_NEAR(board->transform().eulerAngles().z, 0.0f, 1e-3f) << "still until started";
  rotate->StartRotate();
  t.seconds(0.5f);
  const glm::vec3 turned = board->transform().eulerAngles();
  EXPECT_NEAR(turned.y, 90.0f, 0.01f) << "about its own z axis only";
  // Half a second at 100 degrees a second is 50; the tolerance leaves room for one frame's turn of
  // about 1.7 degrees.
  EXPECT_NEAR(turned.z, 50.0f, 2.1f) << "100 degrees a second";
  rotate->StopRotate();
  // Read without another frame, so StopRotate itself sets the angle, and it goes to originAngle
  // rather than back to the 0, 90, 0 the board had before turning.
  const glm::vec3 rest = board->transform().eulerAngles();
  EXPECT_NEAR(rest.x, 10.0f, 1e-3f);
  EXPECT_NEAR(rest.y, 20.0f, 1e-3f);
  EXPECT_NEAR(rest.z, 0.0f, 1e-3f);
}

TEST_F(SceneBehaviours, SpeedLinesLeanByTheScreensShape) {
  auto* lines = t.world().createObject("SpeedLines")->addComponent<RotateParticleSpeed>();
  // A tall 480 by 800 screen gives 225 degrees, while a square one and a wide one give the same
  // 250, so width beyond square adds no more lean.
  for (const auto& [width, height, angle] : {std::tuple{480, 800, 225.0f}, std::tuple{800, 800, 250.0f},
                                             std::tuple{1920, 800, 250.0f}}) {
    eng::Device::setScreenSize(width, height);
    t.frames(1);
    EXPECT_NEAR(lines->gameObject().transform().eulerAngles().y, angle, 1e-3f) << width << "x" << height;
  }
  // TearDown does not touch the screen size, so it is set back here for the tests that follow.
  eng::Device::setScreenSize(480, 800);
}

}  // namespace
