#pragma once
// The six link settings of the score scripts, all on one base address.
#include <string>

// `base` ends in "/"; an empty base points every link nowhere, so each request fails at once with
// an empty answer.
void SetScoreLinks(const std::string& base);
