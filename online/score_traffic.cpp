/*
 * Remembers the latest score post and its answer in two globals, which the dump reads without
 * changing them. A post must be recorded before its answer, because recording a post clears the
 * answer.
 */
#include "online/score_traffic.h"

#include <optional>

#include "online/score_requester.h"
#include "core/profile/save_load_data.h"

namespace {
std::optional<eng::net::FormFields> gLastPost;
std::optional<std::string> gLastAnswer;
}  // namespace

void RecordScorePost(const eng::net::FormFields& fields) {
  eng::net::FormFields kept;
  for (const auto& field : fields)
    if (field.first != "idUser") kept.push_back(field);
  gLastPost = std::move(kept);
  // Without this the dump would pair the new post with the previous post's answer until the reply
  // is in.
  gLastAnswer.reset();
}

void RecordScoreAnswer(const std::string& body) { gLastAnswer = body; }

void DumpScoreTraffic(eng::Json& section) {
  section["country"] = SaveLoadData::LoadData(kCodeCountryKey, true);
  eng::Json post;
  if (gLastPost) {
    post = eng::Json::object();
    for (const auto& [key, value] : *gLastPost) post[key] = value;
  }
  section["lastPost"] = post;
  // An empty answer still counts as one and is shown as text.
  section["lastAnswer"] = gLastAnswer ? eng::Json(*gLastAnswer) : eng::Json();
}
