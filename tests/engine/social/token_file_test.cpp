/*
 * Writes, loads and deletes the kept login in a fresh folder per case, checking both the values
 * and the file left on disk. loadLogin does more than read: it narrows the permissions of a good
 * file and deletes a broken one.
 */
#include "engine/social/token_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_app.h"

namespace eng::social {
namespace {
namespace fs = std::filesystem;

TEST(TokenFile, KeptLoginIsReadableByThePlayerAlone) {
  const fs::path dir = eng::testing::freshTempDir("social-token");
  std::string error;
  ASSERT_TRUE(keepLogin(dir, {"secret-token", "10"}, error)) << error;
  const auto perms = fs::status(dir / kTokenFileName).permissions();
  // Masks out the owner's bits, so any right left for group or others fails.
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  const auto login = loadLogin(dir);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->accessToken, "secret-token");
  EXPECT_EQ(login->userId, "10");
  forgetLogin(dir);
  EXPECT_FALSE(fs::exists(dir / kTokenFileName));
  EXPECT_FALSE(loadLogin(dir));
}

TEST(TokenFile, ACopyOthersCouldReadIsMadeOwnerOnly) {
  const fs::path dir = eng::testing::freshTempDir("social-token-open");
  std::ofstream(dir / kTokenFileName) << R"({"accessToken":"t","userId":"1"})";
  // Set explicitly, because the mode of a new file depends on the process's umask.
  fs::permissions(dir / kTokenFileName, fs::perms::all);
  // This call is what tightens the permissions checked next.
  ASSERT_TRUE(loadLogin(dir));
  EXPECT_EQ(fs::status(dir / kTokenFileName).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
}

TEST(TokenFile, BrokenFilesAreRemovedAndLeaveTheGameLoggedOut) {
  // The last text has a usable token but a number as its user id, which spoils the whole file.
  for (const char* text : {"", "not json", "[]", R"({"accessToken":""})", R"({"accessToken":"t","userId":7})"}) {
    const fs::path dir = eng::testing::freshTempDir("social-token-broken");
    std::ofstream(dir / kTokenFileName) << text;
    EXPECT_FALSE(loadLogin(dir)) << text;
    EXPECT_FALSE(fs::exists(dir / kTokenFileName)) << text;
  }
}

}  // namespace
}  // namespace eng::social
