#pragma once
// The browser of scripted runs: an address opened is fetched and its redirects followed.
#include <string_view>

namespace eng {

void followAddress(std::string_view url);

}  // namespace eng
