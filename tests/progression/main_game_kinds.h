#pragma once
// The game's own main scene, loaded once, so the hub holds the authored pickup kinds, letters and
// reward pictures that answers are checked against.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_app.h"

class MainGameKinds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    app_ = std::make_unique<eng::testing::TestApp>(VELLORAN_CONTENT_DIR, "MainGame");
    app_->frames(2);
  }
  static void TearDownTestSuite() { app_.reset(); }
  static inline std::unique_ptr<eng::testing::TestApp> app_;
};
