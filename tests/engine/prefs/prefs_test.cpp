/*
 * Checks the preferences store against real files. The usual path is to set values in one store,
 * commit, open a second store on the same path and compare, so the second one sees what reached
 * the disk and not the first one's memory. Other tests plant a file, a folder or a leftover temp
 * file first and look at what loading does with it, reading the captured stderr for the logged
 * reason. The last part starts the commit loop helper as a separate process, kills it at random
 * moments and checks each file left behind for one whole state.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/safe_file.h"
#include "tests/engine/prefs/commit_loop_state.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the helper
// runs with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter keeps the folders of one process apart and the pid keeps processes apart, so
    // tests may run in parallel without sharing files.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           fmt::format("velloran-prefs-test-{}-{}", ::getpid(), counter.fetch_add(1));
    // A run that was killed skips TearDown, and pids come round again, so a folder of this name
    // may still hold old files.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file() const { return dir_ / "prefs.json"; }

  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // A missing file and an empty one both come back as an empty string, so a test that cares
    // about the difference has to ask fs::exists as well.
    ss << in.rdbuf();
    return ss.str();
  }
  // Binary mode and an explicit length put the bytes on the disk as given, including NULs and
  // broken UTF-8.
  static void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
  }
  // Files in the folder whose name starts with `prefix`.
  std::vector<fs::path> filesStartingWith(std::string_view prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    // directory_iterator promises no order, so sorting makes the result comparable from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
  }

  // Temp files of prefs.json, whichever process wrote them.
  std::vector<fs::path> tempFiles() const {
    std::vector<fs::path> found;
    // The trailing dot leaves out prefs.json itself, and the extension test then drops the files
    // moved aside as prefs.json.broken-.
    for (const fs::path& p : filesStartingWith("prefs.json."))
      if (p.extension() == ".tmp") found.push_back(p);
    return found;
  }

  fs::path dir_;
};

TEST_F(PrefsTest, NewStoreIsEmptyAndWritesNothingUntilCommit) {
  eng::Prefs prefs(file());
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(prefs.file(), file());
  prefs.setInt("a", 1);
  EXPECT_FALSE(fs::exists(file()));
  prefs.commit();
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_TRUE(tempFiles().empty());
}

// The game's store writes from its own thread: commits return at once, a flush (or the store's
// end) waits until the last of them is on the disk, and a burst of commits ends as its last state.
TEST_F(PrefsTest, WritingInTheBackgroundPutsTheLastCommitOnTheDisk) {
  {
    eng::Prefs prefs(file());
    prefs.writeInBackground();
    for (int n = 1; n <= 200; ++n) {
      prefs.setInt("n", n);
      prefs.setString("s", fmt::format("state {}", n));
      prefs.commit();
      prefs.endFrame();
    }
    prefs.flush();
    // Opened while the first store is still alive: it can find 200 only if flush waited for the
    // writing thread to finish.
    eng::Prefs written(file());
    EXPECT_EQ(written.getInt("n"), 200);
    EXPECT_EQ(written.getString("s"), "state 200");
    // No flush follows this commit, so 201 gets to the file only if the store's destructor waits
    // for the pending write.
    prefs.setInt("n", 201);
    prefs.commit();
  }
  eng::Prefs back(file());
  EXPECT_EQ(back.getInt("n"), 201);
  EXPECT_TRUE(tempFiles().empty());
}

TEST_F(PrefsTest, RoundTripOfTheThreeTypesThroughTheFile) {
  // Picked for the edges of the type: the largest finite float, the smallest normal one, the
  // smallest denormal (1e-45f), both zeros, and 2^24, where whole numbers stop being exactly
  // representable one by one. Too few printed digits would change some of them.
  const std::vector<float> floats = {2.0f,   0.1f,   -1.5e-7f, 1e20f, 3.4028235e38f, 1.17549435e-38f,
                                     1e-45f, -0.0f,  0.0f,     123456.789f, 16777216.0f, 0.333333343f};
  {
    eng::Prefs prefs(file());
    prefs.setInt("SaveVersionCode", 7);
    prefs.setInt("negative", -42);
    prefs.setInt("max", INT_MAX);
    prefs.setInt("min", INT_MIN);
    prefs.setInt("zero", 0);
    for (std::size_t i = 0; i < floats.size(); ++i) prefs.setFloat(fmt::format("float{}", i), floats[i]);
    prefs.setString("name", "Player 123");
    prefs.setString("empty", "");
    prefs.setString("quotes", "say \"hi\"\\ and\ttab\nnewline\x01");
    prefs.setString("unicode", "Привет, 你好, Tiếng Việt, مرحبا 🎮");
    prefs.setString("key with spaces and \"quotes\"", "v");
    prefs.commit();
  }
  eng::Prefs back(file());
  EXPECT_EQ(back.getInt("SaveVersionCode"), 7);
  EXPECT_EQ(back.getInt("negative"), -42);
  EXPECT_EQ(back.getInt("max"), INT_MAX);
  EXPECT_EQ(back.getInt("min"), INT_MIN);
  // The fallback differs from the stored 0, so a lost key would show up as 5.
  EXPECT_EQ(back.getInt("zero", 5), 0);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    float f = back.getFloat(fmt::format("float{}", i), 99.0f);
    EXPECT_EQ(f, floats[i]) << "float" << i;
    // -0.0f == 0.0f holds, so the comparison above cannot notice a lost minus sign.
    EXPECT_EQ(std::signbit(f), std::signbit(floats[i])) << "float" << i;
  }
  EXPECT_EQ(back.getString("name"), "Player 123");
  EXPECT_TRUE(back.hasKey("empty"));
  EXPECT_EQ(back.getString("empty", "fallback"), "");
  EXPECT_EQ(back.getString("quotes"), "say \"hi\"\\ and\ttab\nnewline\x01");
  EXPECT_EQ(back.getString("unicode"), "Привет, 你好, Tiếng Việt, مرحبا 🎮");
  EXPECT_EQ(back.getString("key with spaces and \"quotes\""), "v");
  // Five ints, the twelve floats and five strings make 22 keys.
  EXPECT_EQ(back.size(), 5 + floats.size() + 5);
}

TEST_F(PrefsTest, EveryAsciiCharacterAndANulSurviveTheFile) {
  // The NUL comes first, so code that treated the text as a C string would see nothing of it. The
  // string goes through both as a value and as a key, since both need escaping.
  std::string all(1, '\0');
  for (int c = 1; c < 128; ++c) all += char(c);
  all += "end";
  {
    eng::Prefs prefs(file());
    prefs.setString("all", all);
    prefs.setString(all, "as a key");
    prefs.commit();
  }
  // nlohmann reads the same text back.
  auto j = nlohmann::json::parse(readFile(file()));
  EXPECT_EQ(j["all"].get<std::string>(), all);
  eng::Prefs back(file());
  EXPECT_EQ(back.getString("all"), all);
  EXPECT_EQ(back.getString(all), "as a key");
}

TEST_F(PrefsTest, FileFormatIsAFlatObjectWithIntsFloatsWithAFractionAndStrings) {
  {
    eng::Prefs prefs(file());
    prefs.setInt("b_int", 2);
    prefs.setFloat("a_float", 2.0f);
    prefs.setFloat("c_big", 1e20f);
    prefs.setFloat("d_tenth", 0.1f);
    prefs.setString("e_text", "2");
    prefs.commit();
  }
  // The keys come out sorted, not in the order they were set. The fraction in 2.0 and 1.0e+20 is
  // what marks a float, because the file stores no type beside the value.
  EXPECT_EQ(readFile(file()),
            "{\n"
            "  \"a_float\": 2.0,\n"
            "  \"b_int\": 2,\n"
            "  \"c_big\": 1.0e+20,\n"
            "  \"d_tenth\": 0.1,\n"
            "  \"e_text\": \"2\"\n"
            "}\n");
  // And it is plain JSON of those types.
  auto j = nlohmann::json::parse(readFile(file()));
  EXPECT_TRUE(j["a_float"].is_number_float());
  EXPECT_TRUE(j["b_int"].is_number_integer());
  EXPECT_TRUE(j["c_big"].is_number_float());
  EXPECT_TRUE(j["e_text"].is_string());

  // 2.0 reads back as a float, not as an int.
  eng::Prefs back(file());
  EXPECT_EQ(back.getFloat("a_float"), 2.0f);
  EXPECT_EQ(back.getInt("a_float", -1), -1);
  EXPECT_EQ(back.getInt("b_int"), 2);
  EXPECT_EQ(back.getFloat("b_int", -1.0f), -1.0f);
}

TEST_F(PrefsTest, EmptyStoreWritesAnEmptyObject) {
  eng::Prefs prefs(file());
  prefs.commit();
  EXPECT_EQ(readFile(file()), "{}\n");
  eng::Prefs back(file());
  EXPECT_EQ(back.size(), 0u);
  // An empty object is a valid store, unlike a file of zero bytes, which the "empty" case further
  // down expects to be moved aside.
  EXPECT_TRUE(filesStartingWith("prefs.json.broken").empty());
}

TEST_F(PrefsTest, HandWrittenFileIsRead) {
  writeFile(file(), R"({"i": -3, "f": 1.5, "e": 1e3, "s": "x\u00e9", "z": 0})");
  eng::Prefs prefs(file());
  EXPECT_EQ(prefs.getInt("i"), -3);
  EXPECT_EQ(prefs.getFloat("f"), 1.5f);
  EXPECT_EQ(prefs.getFloat("e"), 1000.0f);  // an exponent makes a float too
  // The escape for U+00E9 is decoded to its two UTF-8 bytes, C3 A9, after the plain x.
  EXPECT_EQ(prefs.getString("s"), "x\xC3\xA9");
  EXPECT_EQ(prefs.getInt("z", 9), 0);
}

TEST_F(PrefsTest, TypeMismatchAndMissingKeyGiveTheFallback) {
  eng::Prefs prefs(file());
  prefs.setInt("int", 5);
  prefs.setFloat("float", 2.5f);
  prefs.setString("string", "17");

  // Nothing is converted between the types: 2.5 is not cut to 2 and the text "17" is not parsed.
  // The fallbacks are values that no conversion would give.
  EXPECT_EQ(prefs.getInt("float", -1), -1);
  EXPECT_EQ(prefs.getInt("string", -1), -1);
  EXPECT_EQ(prefs.getFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("int", "fb"), "fb");
  EXPECT_EQ(prefs.getString("float", "fb"), "fb");

  EXPECT_FALSE(prefs.hasKey("missing"));
  EXPECT_EQ(prefs.getInt("missing"), 0);
  EXPECT_EQ(prefs.getInt("missing", 12), 12);
  EXPECT_EQ(prefs.getFloat("missing"), 0.0f);
  EXPECT_EQ(prefs.getFloat("missing", 0.25f), 0.25f);
  EXPECT_EQ(prefs.getString("missing"), "");
  EXPECT_EQ(prefs.getString("missing", "default"), "default");

  // A set replaces the type.
  prefs.setString("int", "now a string");
  EXPECT_EQ(prefs.getInt("int", -1), -1);
  EXPECT_EQ(prefs.getString("int"), "now a string");
  prefs.setInt("string", 3);
  EXPECT_EQ(prefs.getInt("string"), 3);
  EXPECT_EQ(prefs.getString("string", "fb"), "fb");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  {
    eng::Prefs prefs(file());
    prefs.setInt("a", 1);
    prefs.setString("amh", "guard");
    prefs.setFloat("b", 1.0f);
    prefs.commit();
    // Both keys are already in the file from the first commit, so the second commit has to take
    // them out again and not just leave them unwritten.
    prefs.deleteKey("a");
    prefs.deleteKey("amh");
    // Deleting an unknown key is allowed and does nothing.
    prefs.deleteKey("never there");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_TRUE(prefs.hasKey("b"));
    prefs.commit();
  }
  {
    eng::Prefs prefs(file());
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_FALSE(prefs.hasKey("amh"));
    EXPECT_EQ(prefs.getFloat("b"), 1.0f);
    prefs.deleteAll();
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_FALSE(prefs.hasKey("b"));
    prefs.commit();
  }
  eng::Prefs prefs(file());
  EXPECT_EQ(prefs.size(), 0u);
}

TEST_F(PrefsTest, UncommittedChangesAreNotSaved) {
  {
    eng::Prefs prefs(file());
    prefs.setInt("kept", 1);
    prefs.commit();
    // The store ends right after this without a commit. Its destructor must not save the value on
    // its own.
    prefs.setInt("lost", 2);
  }
  eng::Prefs prefs(file());
  EXPECT_TRUE(prefs.hasKey("kept"));
  EXPECT_FALSE(prefs.hasKey("lost"));
}

TEST_F(PrefsTest, CommitsHeldTogetherReachTheFileOnceWhenTheLastScopeEnds) {
  eng::Prefs prefs(file());
  prefs.setInt("coins", 10);
  prefs.commit();
  {
    eng::Prefs::CommitTogether outer(prefs);
    prefs.setInt("coins", 0);
    prefs.commit();
    {
      // The end of this inner scope must not write, as the outer one still holds. Otherwise the
      // nesting of two functions that each hold commits would break the outer one's promise.
      eng::Prefs::CommitTogether inner(prefs);
      prefs.setString("unlocked", "001;002");
      prefs.commit();
    }
    // A temporary store loads the file from the disk, so it shows the state before the scopes: 10
    // coins and no unlock, never the spent coins alone.
    EXPECT_EQ(eng::Prefs(file()).getInt("coins"), 10) << "nothing written while a scope holds";
    EXPECT_FALSE(eng::Prefs(file()).hasKey("unlocked"));
  }
  eng::Prefs after(file());
  EXPECT_EQ(after.getInt("coins"), 0);
  EXPECT_EQ(after.getString("unlocked"), "001;002");
}

TEST_F(PrefsTest, FileIsDeterministicForTheSameContent) {
  // The second store gets the same keys in another order and without the short-lived "temp", so
  // neither the order of the calls nor a deleted key may leave a trace in the file.
  fs::path other = dir_ / "other" / "prefs.json";
  {
    eng::Prefs a(file());
    a.setString("zeta", "z");
    a.setInt("alpha", 1);
    a.setFloat("mid", 0.5f);
    a.setInt("temp", 9);
    a.deleteKey("temp");
    a.commit();
  }
  {
    eng::Prefs b(other);
    b.setFloat("mid", 0.5f);
    b.setInt("alpha", 1);
    b.setString("zeta", "z");
    b.commit();
  }
  EXPECT_EQ(readFile(file()), readFile(other));
  // Loading and committing again changes nothing.
  std::string before = readFile(file());
  {
    eng::Prefs again(file());
    again.commit();
  }
  EXPECT_EQ(readFile(file()), before);
}

TEST_F(PrefsTest, CommitCreatesTheFolder) {
  fs::path deep = dir_ / "a" / "b" / "prefs.json";
  eng::Prefs prefs(deep);
  prefs.setInt("x", 1);
  prefs.commit();
  ASSERT_TRUE(fs::exists(deep));
  eng::Prefs back(deep);
  EXPECT_EQ(back.getInt("x"), 1);
}

TEST_F(PrefsTest, FlushAfterCommitsKeepsTheFileAndLogsNoError) {
  eng::Prefs prefs(file());
  // GoogleTest allows one stderr capture at a time, so each capture has to be fetched before the
  // next one starts.
  testing::internal::CaptureStderr();
  prefs.flush();  // nothing committed: nothing to do
  for (int i = 0; i < 12; ++i) {
    prefs.setInt("n", i);
    prefs.commit();
  }
  prefs.flush();
  prefs.flush();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  eng::Prefs back(file());
  EXPECT_EQ(back.getInt("n"), 11);
}

TEST_F(PrefsTest, CommitThatCannotWriteLogsAnErrorAndKeepsTheValues) {
  // The folder of the file is a regular file, so nothing can be written there.
  writeFile(dir_ / "blocker", "not a folder");
  // A path below a regular file fails for every user, root included, which taking away write
  // permission would not ensure.
  fs::path bad = dir_ / "blocker" / "prefs.json";
  eng::Prefs prefs(bad);
  prefs.setInt("a", 1);
  prefs.setString("b", "two");
  testing::internal::CaptureStderr();
  prefs.commit();
  prefs.flush();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[error]"), std::string::npos) << log;
  EXPECT_NE(log.find(bad.string()), std::string::npos) << log;
  EXPECT_EQ(prefs.getInt("a"), 1);
  EXPECT_EQ(prefs.getString("b"), "two");
  EXPECT_EQ(readFile(dir_ / "blocker"), "not a folder");
}

TEST_F(PrefsTest, CommitOverAFolderThatCannotBeReplacedLogsAnError) {
  // The temp file's name is a non-empty folder: the temp file cannot be made.
  fs::create_directories(eng::safeFile::tempPathFor(file()) / "inside");
  eng::Prefs prefs(file());
  prefs.setInt("a", 1);
  testing::internal::CaptureStderr();
  prefs.commit();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[error]"), std::string::npos) << log;
  EXPECT_NE(log.find(file().string()), std::string::npos) << log;
  EXPECT_EQ(prefs.getInt("a"), 1);
  // The failed commit must not leave a partial prefs.json under the real name either.
  EXPECT_FALSE(fs::exists(file()));
}

// --- unreadable files ---------------------------------------------------------------------------

struct BrokenCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // A std::string keeps its length, so garbled bytes can include NULs without cutting the text
  // short.
  std::string text;
  const char* reasonPart;  // a piece of the logged reason
};

// PrefsTest already derives from ::testing::Test. WithParamInterface adds the parameter alone,
// where TestWithParam would bring in a second Test base.
class BrokenFileTest : public PrefsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, IsMovedAsideWithItsContentsAndTheStoreStartsEmpty) {
  const BrokenCase& c = GetParam();
  writeFile(file(), c.text);
  testing::internal::CaptureStderr();
  eng::Prefs prefs(file());
  std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_FALSE(fs::exists(file()));
  auto aside = filesStartingWith("prefs.json.broken-");
  // Has to be an ASSERT, because aside[0] is read next and the list may be empty on failure.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), c.text);
  EXPECT_NE(log.find(file().string()), std::string::npos) << log;
  EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
  EXPECT_NE(log.find(c.reasonPart), std::string::npos) << log;

  // The store works on: a commit makes a good file, the broken one stays.
  prefs.setInt("fresh", 1);
  prefs.commit();
  eng::Prefs back(file());
  EXPECT_EQ(back.getInt("fresh"), 1);
  EXPECT_EQ(filesStartingWith("prefs.json.broken-").size(), 1u);
}

std::string garbled() {
  std::mt19937 rng(1234);
  std::string text;
  for (int i = 0; i < 300; ++i) text += char(rng() & 0xff);
  // 0x89 is a UTF-8 continuation byte and cannot start a JSON text, so the parse fails whatever
  // the random bytes after it are. The fixed seed gives the same text on every run.
  text[0] = '\x89';
  return text;
}

std::string truncated() {
  std::string text = "{\n";
  for (int i = 0; i < 40; ++i) text += fmt::format("  \"key{:02}\": \"value number {}\",\n", i, i);
  text += "  \"last\": 1\n}\n";
  // Half the length falls among the numbered keys, long before the closing brace, so the object is
  // left open.
  return text.substr(0, text.size() / 2);
}

// A well-formed profile that is only too big: one long value, or thousands of keys the game
// never wrote.
std::string oversize() {
  // fmt turns doubled braces into single ones. The long value alone takes up the whole byte limit,
  // so the text around it pushes the file over.
  return fmt::format("{{\"SaveCoin\": \"12\", \"junk\": \"{}\"}}", std::string(eng::Prefs::kMaxFileBytes, 'x'));
}

std::string thousandsOfKeys() {
  std::string text = "{\"SaveCoin\": \"12\"";
  // With SaveCoin the object holds kMaxKeys + 501 keys, each one valid by itself, so the count is
  // the reason for refusing it.
  for (std::size_t i = 0; i < eng::Prefs::kMaxKeys + 500; ++i) text += fmt::format(", \"unknown{}\": {}", i, i);
  return text + "}";
}

// The numeric cases sit just past the limits: 4294967296 is 2^32, which would wrap to 0 in 32
// bits, and -2147483649 is one below INT_MIN. In the invalid UTF-8 case C3 announces a second
// byte, but 28 is a plain parenthesis. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Prefs, BrokenFileTest,
    ::testing::Values(BrokenCase{"garbled", garbled(), "parse error"},
                      BrokenCase{"truncated", truncated(), "parse error"},
                      BrokenCase{"cut_after_value", R"({"a": 1)", "parse error"},
                      BrokenCase{"empty", "", "empty"},
                      BrokenCase{"trailing_garbage", R"({"a": 1} x)", "parse error"},
                      BrokenCase{"array", "[1, 2]", "not a JSON object"},
                      BrokenCase{"number", "12", "not a JSON object"},
                      BrokenCase{"string", "\"text\"", "not a JSON object"},
                      BrokenCase{"boolean_member", R"({"ok": 1, "flag": true})", "\"flag\" is a boolean"},
                      BrokenCase{"null_member", R"({"n": null})", "\"n\" is null"},
                      BrokenCase{"object_member", R"({"o": {"x": 1}})", "\"o\" is an object"},
                      BrokenCase{"array_member", R"({"a": [1]})", "\"a\" is an array"},
                      BrokenCase{"int_too_big", R"({"big": 4294967296})", "outside the int range"},
                      BrokenCase{"int_too_small", R"({"small": -2147483649})", "outside the int range"},
                      BrokenCase{"float_too_big", R"({"huge": 1.0e300})", "outside the float range"},
                      BrokenCase{"invalid_utf8", "{\"s\": \"\xC3\x28\"}", "parse error"},
                      BrokenCase{"oversize", oversize(), "MB, far more than a profile"},
                      BrokenCase{"thousands_of_keys", thousandsOfKeys(), "keys, far more than a profile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AFileThatIsAFolderIsMovedAside) {
  fs::create_directories(file() / "inside");
  eng::Prefs prefs(file());
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(filesStartingWith("prefs.json.broken-").size(), 1u);
  prefs.setInt("a", 1);
  prefs.commit();
  EXPECT_TRUE(fs::is_regular_file(file()));
}

TEST_F(PrefsTest, ABrokenFileNeverOverwritesAnEarlierOne) {
  writeFile(file(), "first broken");
  { eng::Prefs prefs(file()); }
  writeFile(file(), "second broken");
  { eng::Prefs prefs(file()); }
  writeFile(file(), "third broken");
  { eng::Prefs prefs(file()); }
  auto aside = filesStartingWith("prefs.json.broken-");
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& p : aside) contents.push_back(readFile(p));
  // The test does not rely on how the names of the moved files sort, only on all three contents
  // being there.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken", "third broken"}));
}

TEST_F(PrefsTest, AnUnfinishedTempFileIsIgnoredAndRemoved) {
  {
    eng::Prefs prefs(file());
    prefs.setInt("a", 1);
    prefs.commit();
  }
  // Left by an older build, and by a process that is gone (pid 2^22 + 1 is above Linux's largest).
  writeFile(fs::path(file()) += ".tmp", "{\"a\": 2, \"b\"");
  // += glues the suffix onto the file name, giving prefs.json.4194305.tmp, where /= would make a
  // path inside a folder.
  writeFile(fs::path(file()) += ".4194305.tmp", "{\"a\": 3, \"b\"");
  // A live process's commit in flight is not touched: pid 1 is always there.
  writeFile(fs::path(file()) += ".1.tmp", "{\"a\": 4");
  eng::Prefs prefs(file());
  EXPECT_EQ(prefs.getInt("a"), 1);
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_EQ(tempFiles(), std::vector<fs::path>{fs::path(file()) += ".1.tmp"});
  EXPECT_TRUE(filesStartingWith("prefs.json.broken-").empty());
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
  eng::Prefs prefs(file());
  prefs.setFloat("f", 1.5f);
  testing::internal::CaptureStderr();
  // JSON has no way to write NaN or infinity, so a stored one would make the next load fail. For
  // "g", which had no value before, the refusal must not create the key.
  prefs.setFloat("f", std::numeric_limits<float>::quiet_NaN());
  prefs.setFloat("f", std::numeric_limits<float>::infinity());
  prefs.setFloat("g", -std::numeric_limits<float>::infinity());
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[warning]"), std::string::npos);
  EXPECT_EQ(prefs.getFloat("f"), 1.5f);
  EXPECT_FALSE(prefs.hasKey("g"));
  prefs.commit();
  eng::Prefs back(file());
  EXPECT_EQ(back.getFloat("f"), 1.5f);
  EXPECT_TRUE(filesStartingWith("prefs.json.broken-").empty());
}

TEST_F(PrefsTest, InvalidUtf8IsRepairedSoTheFileStaysReadable) {
  {
    eng::Prefs prefs(file());
    testing::internal::CaptureStderr();
    prefs.setString("bad\xFF", "a\xC3(b\xED\xA0\x80");  // a broken pair and an encoded surrogate
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[warning]"), std::string::npos);
    // Each bad byte becomes one U+FFFD (EF BF BD). C3 lacks its second byte and gives one, the
    // parenthesis stays, and the three bytes of the surrogate give three. The key is repaired in
    // the same way, so the value is found under the repaired name.
    EXPECT_EQ(prefs.getString("bad\xEF\xBF\xBD"), "a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    prefs.commit();
  }
  eng::Prefs back(file());
  EXPECT_EQ(back.getString("bad\xEF\xBF\xBD"), "a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(filesStartingWith("prefs.json.broken-").empty());
}

// --- crash safety ---------------------------------------------------------------------------------

// Starts the commit loop and returns its pid; `readFd` gets the read end of its stdout.
pid_t startCommitLoop(const fs::path& file, int keys, int& readFd) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The write end of the pipe becomes the helper's stdout. Both original descriptors are then
  // closed in the child, which keeps just descriptor 1.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // posix_spawn wants writable char pointers, so the arguments live in local strings that outlast
  // the call.
  std::string exe = PREFS_COMMIT_LOOP, path = file.string(), keyCount = std::to_string(keys);
  char* argv[] = {exe.data(), path.data(), keyCount.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // posix_spawn returns its error code directly. On failure both pipe ends are closed and readFd
  // stays untouched, so the caller has nothing to clean up.
  if (rc != 0) {
    ::close(fds[0]);
    return -1;
  }
  // The caller now owns this descriptor and must close it, and must also wait for the pid.
  readFd = fds[0];
  return pid;
}

// Waits up to `timeoutMs` for the child's "r".
bool waitReady(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  char c = 0;
  // If the child dies without writing, poll wakes on the hang-up and read returns 0, which gives
  // false. That works because startCommitLoop has closed the parent's copy of the write end.
  return ::read(fd, &c, 1) == 1 && c == 'r';
}

TEST_F(PrefsTest, KillingACommittingProcessNeverLeavesATornFile) {
  constexpr int keys = 50;  // 151 keys, about 8 KB per commit
  const auto start = std::chrono::steady_clock::now();
  const auto budget = std::chrono::milliseconds(3000);
  std::mt19937 rng(20240229);
  // A random delay of up to 6 ms spreads the kills over different points of the loop.
  std::uniform_int_distribution<int> delayUs(0, 6000);

  int iterations = 0, killedMidCommit = 0, lastCounter = 0;
  bool fileSeen = false;
  // Stops at 400 kills or after three seconds, whichever comes first. The time is checked only
  // between kills, so a round that has begun is finished.
  while (iterations < 400 && std::chrono::steady_clock::now() - start < budget) {
    ++iterations;
    int fd = -1;
    pid_t pid = startCommitLoop(file(), keys, fd);
    ASSERT_GT(pid, 0) << "cannot start " << PREFS_COMMIT_LOOP;
    // Mostly kill inside the commit loop; now and then at start-up, before or while loading.
    bool ready = iterations % 10 == 0 ? true : waitReady(fd, 5000);
    // On every tenth round the wait for "r" is skipped, so the delay runs from the spawn itself.
    // If the helper was waited for and did not answer, it is killed without a delay.
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer change the folder, so the checks below look at
    // files that stand still.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(fd);
    // A helper that left by itself, say with status 2 for wrong arguments, would tell nothing
    // about being killed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the helper ended by itself with status " << status;

    // Has to be counted before the store below is opened, since loading removes the temp files of
    // dead processes.
    if (!tempFiles().empty()) ++killedMidCommit;
    if (!fs::exists(file())) {
      // A missing file is fine until a first commit has been seen. After that, replacing the file
      // must never leave a moment without one.
      ASSERT_FALSE(fileSeen) << "prefs.json vanished at iteration " << iterations;
      continue;
    }
    fileSeen = true;
    testing::internal::CaptureStderr();
    eng::Prefs prefs(file());
    std::string log = testing::internal::GetCapturedStderr();
    // A file that was moved aside would give an empty store and the vaguer problem "no counter",
    // so this comes first and shows the logged reason.
    ASSERT_TRUE(filesStartingWith("prefs.json.broken-").empty())
        << "iteration " << iterations << ": the file did not load: " << log;
    std::string problem = commitLoopState::check(prefs, keys);
    ASSERT_EQ(problem, "") << "iteration " << iterations << ": torn state";
    const int counter = prefs.getInt("counter");
    // Equal is allowed, as a kill before the next commit completes leaves the old state. The
    // helper continues from the counter it finds, so the number must not fall from one round to
    // the next.
    ASSERT_GE(counter, lastCounter) << "iteration " << iterations << ": went back to an older state";
    lastCounter = counter;
  }
  // Loose floors, so a loaded machine or a sanitizer build still passes; the figures are printed.
  EXPECT_GE(iterations, 10);
  EXPECT_TRUE(fileSeen);
  EXPECT_GT(lastCounter, 0) << "the helper never committed";
  std::printf("[ info     ] %d kills, %d of them inside a commit, %d commits done\n", iterations, killedMidCommit,
              lastCounter);
}

}  // namespace
