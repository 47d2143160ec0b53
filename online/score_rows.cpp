/*
 * Cuts the answer into lines and each line into fields with the same splitter, then copies the
 * first three fields, so the rows do not depend on the body's lifetime.
 */
#include "online/score_rows.h"

namespace {

// Empty pieces are kept: "a;;b" gives three and an empty text gives one. The views point into
// `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::optional<std::vector<ScoreRow>> ParseScoreList(std::string_view body) {
  if (body.empty() || body == "null") return std::nullopt;
  std::vector<ScoreRow> rows;
  int rank = 0;
  for (std::string_view line : split(body, '\n')) {
    // Counted before the skips: the lines "A;x;5", "" and "B;y;3" get ranks 1 and 3 for the two
    // rows kept.
    ++rank;
    if (line.empty()) continue;
    const auto fields = split(line, ';');
    if (fields.size() < 3) continue;
    rows.push_back({rank, std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    // The limit counts rows kept, so skipped lines do not use it up.
    if (static_cast<int>(rows.size()) == kMaxScoreRows) break;
  }
  return rows;
}

bool IsAvatarAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}
