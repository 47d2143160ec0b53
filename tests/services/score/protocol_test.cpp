// The scripts as the game speaks them, over real HTTP on loopback, against both backends.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <string>
#include <vector>

#include "tests/services/score/postgres_server.h"
#include "tests/services/score/running_service.h"
#include "tests/support/test_app.h"

namespace score::testing {
namespace {

// Starts from a complete, valid post and overlays the changes, so a test names only what matters
// to it. The value "<absent>" leaves a field out. Values are not encoded here, so a case that
// needs a line break writes %0A itself.
std::string postBody(const std::map<std::string, std::string>& changes = {}) {
  std::map<std::string, std::string> fields{{"table", "useCorvane"}, {"idUser", "device-1"}, {"name", "Ana"},
                                            {"avatar", "Null"},      {"score", "100"},        {"country", "US"},
                                            {"win", "0"},            {"lose", "0"},           {"fail", "0"}};
  for (const auto& [key, value] : changes) fields[key] = value;
  std::string body;
  for (const auto& [key, value] : fields) {
    if (value == "<absent>") continue;
    body += (body.empty() ? "" : "&") + key + "=" + value;
  }
  return body;
}

// Runs every test once per backend with the same expectations, each against a fresh service and an
// empty database. The helpers post a score or fetch one of the lists, and everything() joins the
// lists to show whether anything stored has changed.
class ScoreProtocol : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // Counts across tests to give each a new name, protocol0, protocol1 and so on. The PostgreSQL
    // server is shared, so the name is what keeps one test's rows out of the next.
    static int counter = 0;
    const std::string name = "protocol" + std::to_string(counter++);
    const std::string database = GetParam() == "postgres"
                                     ? sharedPostgres().address(name)
                                     : (eng::testing::freshTempDir(name) / "scores.sqlite").string();
    service_ = std::make_unique<RunningService>(database, sampleCatalogue());
  }

  Answer post(const std::map<std::string, std::string>& changes = {}) {
    return service_->post("/PostScoreCorvane.php", postBody(changes));
  }
  std::string world(const std::string& limit = "30") {
    return service_->post("/GetScoreCorvane.php", "table=useCorvane&limit=" + limit).body;
  }
  std::string country(const std::string& code) {
    return service_->post("/GetScoreCountryCorvane.php", "table=useCorvane&limit=30&country=" + code).body;
  }
  std::string race() { return service_->post("/GetDataMultiplayerCorvane.php", "table=useCorvane&limit=30").body; }
  // Everything a client can see of the stored data.
  std::string everything() { return world() + "|" + country("US") + "|" + country("Null") + "|" + race(); }

  std::unique_ptr<RunningService> service_;
};

TEST_P(ScoreProtocol, AnswersInTheFormsTheGameReads) {
  // A list without rows is the word null and not an empty body, which is kept for errors.
  EXPECT_EQ(world(), "null");
  EXPECT_EQ(country("US"), "null");
  EXPECT_EQ(race(), "null");

  const Answer done = post();
  EXPECT_EQ(done.status, 200);
  EXPECT_EQ(done.body, "Done");
  EXPECT_EQ(done.contentType, "text/plain");
  // Rows are name;avatar;score, best first, with a line break between them and none at the end.
  post({{"idUser", "device-2"}, {"name", "Ben"}, {"avatar", "https://pics.example/ben.png"}, {"score", "250"}});
  EXPECT_EQ(world(), "Ben;https://pics.example/ben.png;250\nAna;Null;100");
}

TEST_P(ScoreProtocol, KeepsTheBestScoreAndAddsTheRaceCounters) {
  post({{"score", "500"}, {"win", "2"}, {"lose", "1"}});
  // 300 does not beat 500, so the score stays, while name, avatar and country follow the latest
  // post. The wins add up: 2 + 3 = 5.
  post({{"score", "300"}, {"name", "Ana B"}, {"avatar", "http://a.example/1.jpg"}, {"country", "FR"}, {"win", "3"}, {"fail", "4"}});
  EXPECT_EQ(world(), "Ana B;http://a.example/1.jpg;500");
  EXPECT_EQ(country("FR"), "Ana B;http://a.example/1.jpg;500");
  // The player moved to FR with the second post and is no longer listed under US.
  EXPECT_EQ(country("US"), "null");
  EXPECT_EQ(race(), "Ana B;http://a.example/1.jpg;5");
  // One point more is enough to replace the best, and the post's default name and avatar come back
  // with it.
  post({{"score", "501"}});
  EXPECT_EQ(world(), "Ana;Null;501");
}

// Covers the order of both kinds of list. Equal scores are ranked by who reached them first, so
// the steps must post First before Second.
TEST_P(ScoreProtocol, OrdersTheListsAndBreaksTiesByWhoWasFirst) {
  post({{"idUser", "a"}, {"name", "First"}, {"score", "700"}});
  post({{"idUser", "b"}, {"name", "Second"}, {"score", "700"}, {"country", "Null"}});
  post({{"idUser", "c"}, {"name", "Top"}, {"score", "900"}, {"country", "Null"}});
  // Posting the same score again does not make "First" later than "Second".
  post({{"idUser", "a"}, {"name", "First"}, {"score", "700"}});
  EXPECT_EQ(world(), "Top;Null;900\nFirst;Null;700\nSecond;Null;700");
  // Null counts as a country of its own, and First, who posted as US, is missing from it.
  EXPECT_EQ(country("Null"), "Top;Null;900\nSecond;Null;700");
  EXPECT_EQ(world("2"), "Top;Null;900\nFirst;Null;700");
  // A limit of 0 is raised to one row, not refused and not answered with null.
  EXPECT_EQ(world("0"), "Top;Null;900");

  // Race: most wins, then fewest loses and fails; players who never raced are not listed.
  post({{"idUser", "r1"}, {"name", "Winner"}, {"win", "3"}, {"lose", "5"}});
  post({{"idUser", "r2"}, {"name", "Careful"}, {"win", "3"}, {"fail", "1"}});
  post({{"idUser", "r3"}, {"name", "Loser"}, {"lose", "1"}});
  // Careful and Winner both have 3 wins, and Careful's 0 loses beat Winner's 5 before fails are
  // looked at. Loser has no win but did race, so it is listed, while First, Second and Top have
  // only zero counters and are not.
  EXPECT_EQ(race(), "Careful;Null;3\nWinner;Null;3\nLoser;Null;0");
}

// Eight clients post for the same player at once, so a read and write that were not one step would
// lose a win or the best score.
TEST_P(ScoreProtocol, PostsArrivingTogetherAreEachStoredOnce) {
  std::vector<std::thread> players;
  std::atomic<int> done = 0;
  for (int t = 0; t < 8; ++t)
    players.emplace_back([&, t] {
      // Thread t sends the scores from t × 25 to t × 25 + 24, so together they cover 0 to 199 once
      // each. The best must be 199 and the wins 200.
      for (int i = 0; i < 25; ++i)
        if (post({{"score", std::to_string(t * 25 + i)}, {"win", "1"}}).body == "Done") ++done;
    });
  for (auto& player : players) player.join();
  EXPECT_EQ(done.load(), 200);
  EXPECT_EQ(world(), "Ana;Null;199");
  EXPECT_EQ(race(), "Ana;Null;200");
}

TEST_P(ScoreProtocol, ClampsTheLimitToThirtyRows) {
  for (int i = 0; i < 35; ++i) post({{"idUser", "p" + std::to_string(i)}, {"score", std::to_string(i)}});
  const std::string rows = world("1000");
  // 30 rows have 29 line breaks between them. The scores run from 0 to 34, so the first row shows
  // 34.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 29);
  EXPECT_TRUE(rows.starts_with("Ana;Null;34\n"));
}

// Fields are split by semicolons and rows by line breaks, so a name holding either could pose as
// another player's row. Such characters are removed from names, while an avatar that does not fit
// is replaced whole by Null.
TEST_P(ScoreProtocol, NamesAndAvatarsComeBackAsOneCleanRow) {
  struct Case {
    std::string name, avatar, shownName, shownAvatar;
  };
  // The first name decodes to a line break and semicolons and comes back as one word. In the
  // second only the angle brackets go. The third loses its control characters and the spaces that
  // + stands for, and its avatar has a space in it. The others fail on the scheme, a semicolon and
  // the length.
  const std::vector<Case> cases{
      {"Eve%0AMallory;Null;99999", "Null", "EveMalloryNull99999", "Null"},
      {"%3Ccolor%3Dred%3EBoss%3C%2Fcolor%3E", "Null", "color=redBoss/color", "Null"},
      {"++Zoe%0D%09++", "https://x.example/a%20b.png", "Zoe", "Null"},
      {"Kim", "javascript:alert(1)", "Kim", "Null"},
      {"Lee", "https://x.example/a;b.png", "Lee", "Null"},
      {"Mia", "https://x.example/" + std::string(600, 'a'), "Mia", "Null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same player posts each time, so the list stays one row with the latest name and avatar.
    ASSERT_EQ(post({{"name", c.name}, {"avatar", c.avatar}}).body, "Done");
    EXPECT_EQ(world(), c.shownName + ";" + c.shownAvatar + ";100");
  }
}

// Compares all lists before and after, because an error answer alone would not show that a part of
// the post had been stored.
TEST_P(ScoreProtocol, RefusesBadPostsAndChangesNothing) {
  post({{"score", "400"}, {"win", "1"}});
  const std::string before = everything();
  // Where score is 900 it beats the stored 400, so a post accepted by mistake would show in the
  // lists. The limits are crossed by one: 65 characters of idUser, 1001 wins, and 2147483648, one
  // more than a signed 32-bit number holds. The two odd names contain only characters that
  // cleaning removes, so nothing is left of them.
  const std::vector<std::map<std::string, std::string>> refused{
      {{"table", "players; DROP TABLE players"}},
      {{"table", "useCorvane2"}},
      {{"score", "<absent>"}},
      {{"idUser", ""}},
      {{"idUser", std::string(65, 'x')}},
      {{"name", "%0A%3B%3C%3E"}},
      {{"name", "++"}},
      {{"score", "12a"}},
      {{"score", "-5"}},
      {{"score", "2147483648"}},
      {{"score", "900"}, {"win", "1001"}},
      {{"score", "900"}, {"lose", "+1"}},
      {{"score", "900"}, {"fail", ""}},
      {{"score", "900"}, {"country", "us"}},
      {{"score", "900"}, {"country", "USA"}},
  };
  for (const auto& changes : refused) {
    SCOPED_TRACE(postBody(changes));
    const Answer answer = post(changes);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body, "Error");
  }
  // The map behind postBody cannot hold a key twice, so the second score is appended by hand.
  const Answer repeated = service_->post("/PostScoreCorvane.php", postBody({{"score", "900"}}) + "&score=901");
  EXPECT_EQ(repeated.status, 400);
  EXPECT_EQ(repeated.body, "Error");
  EXPECT_EQ(everything(), before);
}

// Bad fields give 400, too large a body 413, an unknown script 404 and a wrong method 405. The
// body is empty in the cases checked for it, unlike the posts, which answer Error.
TEST_P(ScoreProtocol, RefusesBadListsDownloadsAndRequests) {
  post();
  const std::string before = everything();
  // Each script takes only its own table, so even a name that is valid elsewhere is refused. The
  // country code in the sixth case decodes to ' OR 1=1.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"/GetScoreCorvane.php", "table=other&limit=30"},
      {"/GetScoreCorvane.php", "table=useCorvane&limit=3x"},
      {"/GetScoreCorvane.php", "table=useCorvane&limit=-1"},
      {"/GetScoreCorvane.php", "table=useCorvane"},
      {"/GetScoreCorvane.php", "table=useCorvane&limit=30&limit=5"},
      {"/GetScoreCountryCorvane.php", "table=useCorvane&limit=30&country=%27%20OR%201%3D1"},
      {"/GetScoreCountryCorvane.php", "table=useCorvane&limit=30"},
      {"/GetDataMultiplayerCorvane.php", "table=MissionsQorvik&limit=30"},
      {"/GetMissions.php", "table=ChallengeQorvik"},
      {"/GetChallenge.php", "table=useCorvane"},
      {"/GetChallenge.php", ""},
  };
  for (const auto& [path, body] : refused) {
    SCOPED_TRACE(path + " " + body);
    const Answer answer = service_->post(path, body);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body, "");
  }
  // Over 9000 bytes of body are turned away for their size, not with the 400 of a bad field.
  EXPECT_EQ(service_->post("/GetScoreCorvane.php", "table=useCorvane&limit=" + std::string(9000, '1')).status, 413);
  const Answer unknown = service_->post("/DropScores.php", "table=useCorvane");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.body, "");
  const Answer get = request(service_->port(), "GET", "/GetScoreCorvane.php");
  EXPECT_EQ(get.status, 405);
  EXPECT_EQ(get.body, "");
  EXPECT_EQ(everything(), before);
}

// Sets the service's day by hand, so the test does not depend on the clock and can step over
// midnight.
TEST_P(ScoreProtocol, TheDailyLinesHoldAllDayAndChangeWithTheDay) {
  service_->setDay({2027, 1, 2});
  const std::string mission = service_->post("/GetMissions.php", "table=MissionsQorvik").body;
  const std::string challenge = service_->post("/GetChallenge.php", "table=ChallengeQorvik").body;
  EXPECT_EQ(service_->post("/GetMissions.php", "table=MissionsQorvik").body, mission);
  EXPECT_EQ(service_->post("/GetChallenge.php", "table=ChallengeQorvik").body, challenge);
  // Six fields have five semicolons between them. The challenge has five fields, since its
  // smallest and largest reward share one, joined by a comma.
  EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5);
  EXPECT_EQ(std::count(challenge.begin(), challenge.end(), ';'), 4);
  EXPECT_NE(mission.find(";20270102;"), std::string::npos);
  // The allowed set has no white space, so a line break at the end would fail as well.
  for (const std::string& line : {mission, challenge})
    EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,-./;"),
              std::string::npos);

  service_->setDay({2027, 1, 3});
  const std::string nextMission = service_->post("/GetMissions.php", "table=MissionsQorvik").body;
  EXPECT_NE(nextMission, mission);
  EXPECT_NE(nextMission.find(";20270103;"), std::string::npos);
  EXPECT_NE(service_->post("/GetChallenge.php", "table=ChallengeQorvik").body, challenge);
}

// The first post proves that the service works. Then its table disappears while it runs, and both
// writing and reading must report the failure.
TEST(ScoreService, ADatabaseThatFailsIsNeverAnsweredAsSuccess) {
  const auto file = eng::testing::freshTempDir("failing") / "scores.sqlite";
  const RunningService service(file.string(), sampleCatalogue());
  ASSERT_EQ(service.post("/PostScoreCorvane.php", postBody()).body, "Done");
  // A second connection to the same file drops the table without the service's knowledge.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE players", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  const Answer post = service.post("/PostScoreCorvane.php", postBody({{"score", "200"}}));
  EXPECT_EQ(post.status, 500);
  EXPECT_EQ(post.body, "Error");
  const Answer list = service.post("/GetScoreCorvane.php", "table=useCorvane&limit=30");
  EXPECT_EQ(list.status, 500);
  // Empty and not null, which a client would take for a list without players.
  EXPECT_EQ(list.body, "");
}

// Sends part of a request by hand over a plain socket and measures how long the service keeps the
// connection.
TEST(ScoreService, DropsAClientSilentForFiveSeconds) {
  const RunningService service((eng::testing::freshTempDir("silent") / "scores.sqlite").string(), sampleCatalogue());
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(service.port()));
  ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Half a request line, then silence.
  ASSERT_EQ(::send(sock, "POST /GetSc", 11, 0), 11);
  const auto start = std::chrono::steady_clock::now();
  char byte;
  // Without a limit of its own, recv would hang if the service never closed. After 12 s it gives
  // up and the upper time check below fails.
  timeval wait{12, 0};
  ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  // 0 means closed by the service and -1 an error or the local timeout, so the times below tell
  // them apart.
  EXPECT_LE(::recv(sock, &byte, 1, 0), 0);
  const auto waited = std::chrono::steady_clock::now() - start;
  // The range around five seconds leaves room for a slow machine and for a timer that began a
  // little before this clock.
  EXPECT_GE(waited, std::chrono::seconds(4));
  EXPECT_LT(waited, std::chrono::seconds(9));
  ::close(sock);
}

TEST(ScoreService, APostQueuedBeforeTheDatabaseOpensIsRefusedWhenTheServiceStops) {
  // The game can quit while its embedded service is still opening the database: the stop then
  // listens a moment to close the socket, and a request already queued must not reach the store.
  ScoreService service({.database = (eng::testing::freshTempDir("unopened") / "scores.sqlite").string(),
                        .catalogue = sampleCatalogue()});
  const int port = service.bind("127.0.0.1", 0);
  // Sized before the threads start, so the element each one writes to never moves and no lock is
  // needed.
  std::vector<Answer> queued(16);
  std::vector<std::thread> clients;
  for (Answer& answer : queued)
    clients.emplace_back([&answer, port] { answer = request(port, "POST", "/PostScoreCorvane.php", postBody()); });
  // Gives the clients time to connect and send, so that the stop finds their requests waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  service.stop();
  for (std::thread& client : clients) client.join();
  // Any answer except Done will do, as the point is that no client is told its score was stored.
  for (const Answer& answer : queued) EXPECT_NE(answer.body, "Done");
}

// The value is also the last part of the test's name, so a failure shows its backend. SetUp
// compares it with "postgres" and uses SQLite for anything else.
INSTANTIATE_TEST_SUITE_P(Backends, ScoreProtocol, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace score::testing
