// The command line: the engine's own options, the game's switches and options with values, and
// numbers that are refused rather than wrapped or cut.
#include <gtest/gtest.h>

#include "engine/app/options.h"

namespace eng::testing {
namespace {

// Runs argument lists through parseOptions by way of parse, which supplies the program name and
// this flag table. One test reads accepted values back from the Options; the other walks a table
// of bad command lines, each of which must give no result and an error that contains the flag.
const std::vector<GameFlag> kGameFlags = {
    {"--dev-aids", "development aids", ""},
    {"--score-server", "where the scores go", "URL"},
};

std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
  // argv[0] is the program's name, so the flags start at index 1. args is a copy, so the insert
  // leaves the case table alone.
  args.insert(args.begin(), "velloran");
  return parseOptions(int(args.size()), args.data(), "content", kGameFlags, error);
}

TEST(Options, GameSwitchesAndValuesAreKeptByName) {
  std::string error;
  // This seed is 2^64 - 1, the largest 64-bit value; the bad values below include the number one
  // above it.
  auto o = parse({"--dev-aids", "--score-server", "http://127.0.0.1:9/", "--seed", "18446744073709551615"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->hasGameFlag("--dev-aids"));
  EXPECT_EQ(o->gameValue("--score-server"), "http://127.0.0.1:9/");
  EXPECT_FALSE(o->gameValue("--room-server"));
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  // A flag's third field, here URL, follows its name in the usage text.
  EXPECT_NE(usageText("velloran", kGameFlags).find("--score-server URL"), std::string::npos);
}

TEST(Options, BadValuesAreRefusedNamingTheFlag) {
  struct Case {
    std::vector<const char*> args;
    const char* named;
  };
  const Case cases[] = {
      {{"--size", "99999999999x800"}, "--size"},
      {{"--size", "480x800junk"}, "--size"},
      {{"--size", "480x"}, "--size"},
      {{"--size", "-480x800"}, "--size"},
      {{"--size", "8x8"}, "--size"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "12 "}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--score-server"}, "--score-server"},
      {{"--score-server", "a", "--score-server", "b"}, "--score-server"},
      {{"--what"}, "--what"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error)) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace eng::testing
