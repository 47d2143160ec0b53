#pragma once
// The last score post as it went out and the answer it got, for the state dump. The player's id is
// never kept here.
#include "engine/app/state_dump.h"
#include "engine/net/form.h"

void RecordScorePost(const eng::net::FormFields& fields);
void RecordScoreAnswer(const std::string& body);
// `country`, `lastPost` and `lastAnswer` of the "score" section.
void DumpScoreTraffic(eng::Json& section);
