// The magnet's pull, on the game's own coin: which attractor takes which coin, and a flight that
// ends before the coin arrives.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/magnet_controller.h"
#include "runner/move_to_magnet.h"
#include "tests/runner/barrier_test_world.h"

namespace {

using barrier_testing::ObstacleWorld;

MagnetController& attractor(ObstacleWorld& w, TypeMagnet type, const glm::vec3& at) {
  eng::GameObject* object = w.world().createObject("Attractor");
  object->transform().setPosition(at);
  auto* magnet = object->addComponent<MagnetController>();
  magnet->typeMagnet = type;
  return *magnet;
}

TEST(MagnetPull, EachAttractorTakesOnlyTheCoinsItMayAndCountsThemOnArrival) {
  struct Case {
    const char* what;
    TypeMagnet type;
    bool useMagnet, usePower;
    glm::vec3 coin;  // the hero stands at (0, 2, 0)
    bool shown;
    bool counted;
  };
  const Case cases[] = {
      {"magnet on, coin in the next lane ahead", TypeMagnet::magnet, true, false, {5.0f, 1.0f, 6.0f}, true, true},
      {"magnet on, coin out of reach", TypeMagnet::magnet, true, false, {0.0f, 1.0f, 12.0f}, true, false},
      {"magnet on, hidden coin", TypeMagnet::magnet, true, false, {0.0f, 1.0f, 3.0f}, false, false},
      {"sneakers, coin passed over", TypeMagnet::sneaker, false, true, {0.2f, 1.0f, -1.0f}, true, true},
      {"sneakers, coin ahead", TypeMagnet::sneaker, false, true, {0.0f, 1.0f, 1.0f}, true, false},
      {"sneakers, coin in the next lane behind", TypeMagnet::sneaker, false, true, {5.0f, 1.0f, -1.0f}, true, false},
      {"sneakers, coin above the hero", TypeMagnet::sneaker, false, true, {0.0f, 3.0f, -1.0f}, true, false},
      {"sneakers give way to the magnet", TypeMagnet::sneaker, true, true, {0.0f, 1.0f, -1.0f}, true, false},
      {"hoverboard, coin passed over", TypeMagnet::hoverboard, false, false, {0.0f, 1.0f, -1.0f}, true, true},
      {"hoverboard gives way to the sneakers", TypeMagnet::hoverboard, false, true, {0.0f, 1.0f, -1.0f}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObstacleWorld w;
    w.hero().transform().setPosition({0.0f, 2.0f, 0.0f});
    Modules::useMagnet = c.useMagnet;
    Modules::usePower = c.usePower;
    attractor(w, c.type, {0.0f, 2.0f, 0.0f});
    eng::GameObject& coin = w.place("Coin", c.coin);
    coin.child(0)->setActive(c.shown);
    w.seconds(3.0f);
    EXPECT_EQ(Modules::coinPlayer, c.counted ? 1 : 0);
    // A coin that arrived is hidden until its chunk re-arms it; one left alone stays as it was.
    EXPECT_EQ(coin.activeSelf(), !c.counted);
    EXPECT_EQ(coin.getComponent<MoveToMagnet>(), nullptr);
  }
}

TEST(MagnetPull, AFlightCutShortPutsTheCoinBackHiddenAndUncounted) {
  for (const bool runOver : {true, false}) {
    SCOPED_TRACE(runOver ? "the run ends" : "the attractor goes");
    ObstacleWorld w;
    Modules::useMagnet = true;
    MagnetController& magnet = attractor(w, TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    eng::GameObject* chunk = w.world().createObject("Chunk");
    eng::GameObject& coin = w.place("Coin", {0.0f, 1.0f, 8.0f});
    coin.setParent(chunk, true);
    w.seconds(0.5f);
    ASSERT_NE(coin.getComponent<MoveToMagnet>(), nullptr);
    // Under way: off its chunk, out of reach of the hero's touch, nearer the magnet.
    EXPECT_EQ(coin.parent(), nullptr);
    EXPECT_FALSE(coin.getComponent<eng::Collider>()->enabled());
    EXPECT_LT(coin.transform().position().z, 8.0f);

    if (runOver)
      Modules::statusGame = StatusGame::over;
    else
      w.world().destroy(&magnet.gameObject());
    w.frames(3);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(coin.parent(), chunk);
    // Turned towards the magnet on the way, it lies on its chunk unturned again.
    EXPECT_NEAR(glm::dot(coin.transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-5f);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_TRUE(coin.getComponent<eng::Collider>()->enabled());
    EXPECT_EQ(coin.getComponent<MoveToMagnet>(), nullptr);
  }
}

}  // namespace
