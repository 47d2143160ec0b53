// The score service inside the game: it answers the game's links over HTTP, keeps what it answered
// "Done" after the game ends, and a second copy of the game shares the first one's service.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/hub/game_setup.h"
#include "core/hub/modules.h"
#include "tests/services/score/running_service.h"
#include "tests/support/test_app.h"

namespace {

using score::testing::Answer;

// host:port and path of a link the game was given.
Answer postTo(const std::string& link, const std::string& body) {
  const std::string rest = link.substr(std::string("http://127.0.0.1:").size());
  const std::size_t slash = rest.find('/');
  return score::testing::request(std::stoi(rest.substr(0, slash)), "POST", rest.substr(slash), body);
}

eng::Options gameOptions(const std::string& name, const std::string& listen) {
  eng::Options o;
  o.dataDir = eng::testing::freshTempDir(name);
  o.contentDir = VELLORAN_CONTENT_DIR;
  o.scene = "Loading";
  o.clock = "2027-03-09T23:59:59";
  o.gameValues = {{"--score-listen", listen}};
  return o;
}

const std::string kPost = "table=useCorvane&idUser=me&name=Me&avatar=Null&score=321&country=Null&win=1&lose=0&fail=0";

TEST(EmbeddedScoreService, AnswersTheGamesLinksAndKeepsEveryDoneAfterTheGame) {
  const eng::Options options = gameOptions("embedded-score", "127.0.0.1:0");
  {
    eng::testing::TestApp game(options, velloranSetup());
    ASSERT_TRUE(Modules::linkPost.starts_with("http://127.0.0.1:")) << Modules::linkPost;
    EXPECT_NE(Modules::linkPost, "http://127.0.0.1:8711/PostScoreCorvane.php");
    EXPECT_EQ(postTo(Modules::linkPost, kPost).body, "Done");
    EXPECT_EQ(postTo(Modules::linkGetDataMultiplayer, "table=useCorvane&limit=30").body, "Me;Null;1");
    // The day is the device's: the game's --clock, and the next day after midnight.
    EXPECT_NE(postTo(Modules::linkGetMissions, "table=MissionsQorvik").body.find(";20270309;"), std::string::npos);
    game.seconds(1.5f);
    EXPECT_NE(postTo(Modules::linkGetChallenge, "table=ChallengeQorvik").body.find(";20270310;"), std::string::npos);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((options.dataDir / "scores.sqlite").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT best FROM players WHERE id_user = 'me'", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 321);
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST(EmbeddedScoreService, ASecondCopyUsesTheServiceAlreadyListening) {
  const score::testing::RunningService first(
      (eng::testing::freshTempDir("first-copy") / "scores.sqlite").string(), score::testing::sampleCatalogue());
  const std::string address = "127.0.0.1:" + std::to_string(first.port());
  eng::testing::TestApp game(gameOptions("second-copy", address), velloranSetup());
  EXPECT_EQ(Modules::linkGet, "http://" + address + "/GetScoreCorvane.php");
  EXPECT_EQ(postTo(Modules::linkPost, kPost).body, "Done");
  EXPECT_EQ(first.post("/GetScoreCorvane.php", "table=useCorvane&limit=30").body, "Me;Null;321");
  EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "scores.sqlite"));
}

}  // namespace
