// A row's picture reaches its widget only when it is a small real picture from a web address and
// the widget still waits for it: not after its row was rebuilt, not once its page is hidden.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/image_codec.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "online/avatar_fetch.h"
#include "tests/engine/net/local_server.h"
#include "tests/support/test_app.h"

namespace {

std::string facePng() {
  eng::Image image;
  image.width = image.height = 4;
  image.pixels.assign(4 * 4 * 4, 180);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(eng::encodePng(image, bytes));
  return std::string(bytes.begin(), bytes.end());
}

class AvatarFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.server().Get("/face.png", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content(facePng(), "image/png");
    });
    server_.server().Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      gate_.waitOpen();
      res.set_content(facePng(), "image/png");
      ++served_;
    });
    server_.start();
    owner_ = app_.world().createObject("Page")->addComponent<eng::Picture>();
    picture_ = app_.world().createObject("Row")->addComponent<eng::Picture>();
  }
  void TearDown() override { gate_.open(); }
  // A tenth of a second more, for a sent answer to reach the game.
  auto settled() {
    return [n = 0]() mutable { return ++n > 20; };
  }
  // Frames with real time between them, so answers from the server thread arrive: until `done`,
  // for at most two seconds.
  template <class Done>
  void framesUntil(Done done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      app_.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  eng::testing::TestApp app_;
  eng::net::testing::LocalServer server_;
  eng::net::testing::Gate gate_;
  std::atomic<int> hits_{0};
  std::atomic<int> served_{0};  // held pictures let go
  eng::Picture* owner_ = nullptr;
  eng::Picture* picture_ = nullptr;
};

TEST_F(AvatarFetch, OnlyWebAddressesAreAskedForAndAFaceArrives) {
  for (const char* url : {"Null", "", "file:///etc/hostname", "ftp://127.0.0.1/face.png"}) {
    owner_->startRoutine(FetchAvatar(url, picture_, true));
    app_.frames(3);
    EXPECT_EQ(picture_->sprite(), nullptr) << url;
  }
  EXPECT_EQ(hits_.load(), 0);
  owner_->startRoutine(FetchAvatar(server_.url("/face.png"), picture_, true));
  framesUntil([&] { return picture_->sprite() != nullptr; });
  EXPECT_NE(picture_->sprite(), nullptr);
  EXPECT_EQ(hits_.load(), 1);
}

TEST_F(AvatarFetch, APictureLateForItsRowOrPageGoesNowhere) {
  // The row is rebuilt while its picture is on the way.
  owner_->startRoutine(FetchAvatar(server_.url("/held.png"), picture_, true));
  app_.frames(2);
  app_.world().destroy(&picture_->gameObject());
  gate_.open();
  framesUntil([&] { return served_ == 1; });
  framesUntil(settled());
  EXPECT_EQ(hits_.load(), 1);

  // The page is hidden while another is on the way; shown again, the old picture does not land.
  eng::Picture* row = app_.world().createObject("Row2")->addComponent<eng::Picture>();
  eng::net::testing::Gate second;
  server_.server().Get("/held2.png", [&](const httplib::Request&, httplib::Response& res) {
    second.waitOpen();
    res.set_content(facePng(), "image/png");
    ++served_;
  });
  owner_->startRoutine(FetchAvatar(server_.url("/held2.png"), row, true));
  app_.frames(2);
  row->gameObject().setActive(false);
  second.open();
  framesUntil([&] { return served_ == 2; });
  framesUntil(settled());
  row->gameObject().setActive(true);
  EXPECT_EQ(row->sprite(), nullptr);
}

}  // namespace
