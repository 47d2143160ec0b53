// The social network's answer of friends' scores, and what the friend board makes of each entry:
// the picture's path only for an id of letters and digits, and a name cleaned for showing.
#include <cstdlib>
#include <string_view>

#include "bridges/social/facebook_controller.h"
#include "bridges/social/social_names.h"
#include "engine/social/social.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const FriendScore& entry : DeserializeScores({reinterpret_cast<const char*>(data), size})) {
    if (eng::social::isGraphId(entry.id)) GetPictureURL(entry.id, 128, 128);
    const std::string shown = FirstWord(PlainName(entry.name));
    if (shown.find(';') != std::string::npos) std::abort();
  }
  return 0;
}
