// The score service's answers as the game reads them: a top list, a mission, a challenge. The
// checks run against the pickup kinds, letters and reward pictures of the game's own main scene.
#include <memory>
#include <string_view>

#include "online/score_rows.h"
#include "progression/daily_answer.h"
#include "tests/support/test_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto game = [] {
    auto app = std::make_unique<eng::testing::TestApp>(VELLORAN_CONTENT_DIR, "MainGame");
    app->frames(2);
    return app;
  }();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (const auto rows = ParseScoreList(body))
    for (const ScoreRow& row : *rows) IsAvatarAddress(row.avatar);
  const std::string answer = daily_answer::WithoutLineEnd(body);
  daily_answer::CheckMission(answer);
  daily_answer::CheckChallenge(answer);
  return 0;
}
