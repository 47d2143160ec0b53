// Scripts through the real command line: parsing, comparisons, input and repeatable dumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/app/script.h"
#include "tests/support/test_app.h"

namespace {

namespace fs = std::filesystem;

// Tests scripts on two levels: ScriptParsing calls eng::parseScript in process and checks its
// error text, while ScriptRun starts the test host as a child process and judges it by its exit
// code and its stderr. The host works inside a folder from freshTempDir, which holds the script,
// the log and any dump. Scripts carry checks of their own as expect and until lines, and exit code
// 0 means that they held. runHost puts the folder's path at the end of the log, where the dump
// test finds it again.
struct HostRun {
  int exitCode;
  std::string log;
};

// Runs the test host headless on a script; returns its exit code and what it logged.
HostRun runHost(const std::string& script, const std::string& extraArgs = "") {
  const fs::path dir = eng::testing::freshTempDir("script");
  // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
  // closed before the host reads it.
  std::ofstream(dir / "test.script") << script;
  // The cd makes the relative names data, test.script and log.txt, and a dump's file name, resolve
  // inside the run's folder. extraArgs is not quoted, so the shell splits it into separate
  // arguments.
  const std::string command = std::string("cd '") + dir.string() + "' && '" + VELLORAN_TEST_HOST +
                              "' --headless --data-dir data --script test.script " + extraArgs + " 2> log.txt";
  const int status = std::system(command.c_str());
  std::ifstream in(dir / "log.txt");
  std::stringstream log;
  log << in.rdbuf();
  // A host that a signal ended has no exit status; -1 keeps it from passing for a run that ended
  // with 0.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, log.str() + "\n[dir " + dir.string() + "]"};
}

// A file that cannot be opened gives an empty string, not an error, so callers must check for
// content they expect.
std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ScriptParsing, NamesTheLineOfABadCommandOrValue) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\njump\n", "line 2: unknown command \"jump\""},
      {"# comment\n\nwait soon\n", "line 3: wait needs a number of seconds"},
      {"expect hero.lane = 1\n", "line 1: the comparison must be one of"},
      {"swipe sideways\n", "line 1: swipe goes left, right, up or down"},
      {"tap 10\n", "line 1: usage: tap X Y"},
      {"clock 2026-13-01T00:00:00\n", "line 1: clock needs YYYY-MM-DDTHH:MM:SS"},
      {"set coins 5\n", "line 1: set needs SECTION.FIELD"},
      {"expect Game.name == \"Big Cat\nwait 1\n", "line 1: a quoted value has no closing quote"},
      // Numbers that overflow a frame count, or are no numbers at all.
      {"wait 1e10\n", "line 1: wait needs a number of seconds from 0 to 86400, not \"1e10\""},
      {"wait 1\nwait inf\n", "line 2: wait needs a number of seconds from 0 to 86400, not \"inf\""},
      {"wait nan\n", "line 1: wait needs a number of seconds"},
      {"wait -0.5\n", "line 1: wait needs a number of seconds"},
      {"frames 99999999999\n", "line 1: frames needs a whole number from 0 to 5184000, not \"99999999999\""},
      {"frames 5184001\n", "line 1: frames needs a whole number from 0 to 5184000"},
      {"frames -3\n", "line 1: frames needs a whole number"},
      {"until hero.x > 1 1e300\n", "line 1: the time limit of until needs a number of seconds from 0 to 86400"},
      {"until hero.x > 1 nan\n", "line 1: the time limit of until needs a number of seconds"},
      {"press ButtonPlayClick -1\n", "line 1: the wait of press needs a number of seconds"},
      {"press ButtonPlayClick infinity\n", "line 1: the wait of press needs a number of seconds"},
      {"drag 0 0 10 10 1e9\n", "line 1: a drag needs a number of seconds from 0 to 60, not \"1e9\""},
      {"drag 0 nan 10 10 0.5\n", "line 1: every argument of drag must be a number, not \"nan\""},
      {"tap inf 10\n", "line 1: a coordinate must be a number, not \"inf\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(eng::parseScript(c.script, error)) << c.script;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  // The limits themselves are allowed: 86400 seconds, 5184000 frames, a drag of 60 seconds and an
  // until with no time to wait.
  EXPECT_TRUE(eng::parseScript("wait 86400\nframes 5184000\ndrag 0 0 1 1 60\nuntil hero.x > 1 0\n", error)) << error;
  auto ok = eng::parseScript("wait 0.5 # half a second\nexpect Game.name == \"Big Cat\"\nuntil hero.x >= 2 5\n", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->size(), 3u);
  // The arguments of expect are the path, the operator and the value, so the value is at index 2.
  // It keeps its quotes, and the space inside them does not split it.
  EXPECT_EQ((*ok)[1].args[2], "\"Big Cat\"");
}

TEST(ScriptRun, AFolderGivenAsTheScriptIsNamed) {
  const fs::path dir = eng::testing::freshTempDir("script-folder");
  fs::create_directories(dir / "scripts.d");
  // runHost would write and pass a test.script of its own, so this test builds the command itself
  // to pass the folder.
  const std::string command = std::string("cd '") + dir.string() + "' && '" + VELLORAN_TEST_HOST +
                              "' --headless --data-dir data --script scripts.d 2> log.txt";
  const int status = std::system(command.c_str());
  // Both halves matter: the host must refuse by exiting with an error, and a crash does not count
  // as that.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_NE(slurp(dir / "log.txt").find("--script scripts.d is a folder, not a script file"), std::string::npos)
      << slurp(dir / "log.txt");
}

TEST(ScriptRun, ExpectAndUntilPassAndTheScriptEndsWithZero) {
  // One second is 60 frames but 50 fixed steps, so a fixed step lasts 0.02 s. The time is compared
  // with 0.999 because a sum of 60 frame times may fall just short of 1. The last number of the
  // until line is its limit in seconds.
  const HostRun r = runHost(
      "expect frame == 0\n"
      "wait 1\n"
      "expect frame == 60\n"
      "expect time >= 0.999\n"
      "expect obj:Walkers/A:Wanderer.fixedSteps == 50\n"
      "expect Game.status == menu\n"
      "set Game.level 3\n"
      "until Game.status == play 1\n"
      "expect Game.level > 2\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
}

TEST(ScriptRun, AFailingExpectExitsNonZeroNamingTheLineAndTheValue) {
  const HostRun r = runHost("wait 0.1\n\nexpect Game.level == 2\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.log.find("test.script:3: expect Game.level == 2: found 1"), std::string::npos) << r.log;
}

TEST(ScriptRun, UntilGivesUpAfterItsTime) {
  const HostRun r = runHost("until Game.level == 9 0.5\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.log.find("still not true after 0.5"), std::string::npos) << r.log;
  EXPECT_NE(r.log.find("found 1"), std::string::npos) << r.log;
}

TEST(ScriptRun, CallRunsABehavioursMethodOrASectionsOperation) {
  const HostRun r = runHost(
      "call obj:Walkers/A:Wanderer.SetStep 2.5\n"
      "expect obj:Walkers/A:Wanderer.step == 2.5\n"
      "call Game.LevelUp\n"
      "expect Game.level == 2\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
  EXPECT_NE(runHost("call obj:Walkers/A:Wanderer.Jump\n").log.find("Wanderer has no registered method Jump"),
            std::string::npos);
  EXPECT_NE(runHost("call Game.Win\n").log.find("Game has no operation Win"), std::string::npos);
  // The first is too large for a 32-bit int, the second is above the largest float, about 3.4e38,
  // and the others are not finite.
  for (const char* argument : {"99999999999", "1e39", "inf", "-nan"}) {
    const HostRun refused = runHost(std::string("wait 0.1\ncall obj:Walkers/A:Wanderer.SetStep ") + argument + "\n");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.log.find(std::string("test.script:2: call obj:Walkers/A:Wanderer.SetStep ") + argument +
                               ": the argument " + argument + " is a number no method takes"),
              std::string::npos)
        << refused.log;
  }
}

TEST(ScriptRun, UnknownPathsAndUnavailableFacilitiesFailClearly) {
  EXPECT_NE(runHost("expect nothing.here == 1\n").log.find("the dump has no section \"nothing\""), std::string::npos);
  EXPECT_NE(runHost("expect obj:Walkers/C:Wanderer.x == 1\n").log.find("no object at Walkers/C"), std::string::npos);
  // runHost passes --headless, so this host has nothing to take a picture of.
  const HostRun shot = runHost("screenshot out.png\n");
  EXPECT_NE(shot.exitCode, 0);
  EXPECT_NE(shot.log.find("screenshots need a drawing host"), std::string::npos) << shot.log;
}

TEST(ScriptRun, PointerCommandsReachTheGame) {
  // The counts add up over the whole script: one down for the tap, one for each swipe and two for
  // the double tap make 5. The drag ends exactly on its target, x 110. The last line checks the
  // frames of all the commands together, so a gesture that takes more or fewer frames changes the
  // 56.
  const HostRun r = runHost(
      "tap 100 200\n"
      "expect obj:Touch:PointerCounter.downs == 1\n"
      "expect obj:Touch:PointerCounter.ups == 1\n"
      "expect obj:Touch:PointerCounter.lastX == 100\n"
      "swipe left\n"
      "expect obj:Touch:PointerCounter.downs == 2\n"
      "expect obj:Touch:PointerCounter.lastX == 80\n"
      "expect obj:Touch:PointerCounter.lastY == 400\n"
      "swipe up\n"
      "expect obj:Touch:PointerCounter.lastY == 666.667\n"
      "doubletap\n"
      "expect obj:Touch:PointerCounter.downs == 5\n"
      "back\n"
      "expect obj:Touch:PointerCounter.backs == 1\n"
      "drag 10 10 110 10 0.5\n"
      "expect obj:Touch:PointerCounter.lastX == 110\n"
      "expect frame == 56\n");
  EXPECT_EQ(r.exitCode, 0) << r.log;
}

TEST(ScriptRun, TheSameSeedAndScriptGiveTheSameDump) {
  const std::string script = "wait 2\ntap 10 10\nwait 1\ndump out.json\n";
  auto dumpOf = [&](const std::string& seed) {
    const HostRun r = runHost(script, "--seed " + seed);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    // The path starts after the five characters of the last "[dir " in the log and stops before
    // the closing bracket, hence the - 1 in the length below. Searching from the end skips the
    // same text if the host logged it earlier.
    const auto dirStart = r.log.rfind("[dir ") + 5;
    const fs::path dir = r.log.substr(dirStart, r.log.size() - dirStart - 1);
    return slurp(dir / "out.json");
  };
  const std::string first = dumpOf("7");
  // A missing dump reads as an empty string, and two of those would be equal, so the first must be
  // shown to hold a section before the comparison means anything.
  EXPECT_NE(first.find("\"Game\""), std::string::npos);
  EXPECT_EQ(first, dumpOf("7"));
  // Another seed must change the dump; otherwise the equality above would also hold for a game
  // that ignores its seed.
  EXPECT_NE(first, dumpOf("8"));
}

}  // namespace
