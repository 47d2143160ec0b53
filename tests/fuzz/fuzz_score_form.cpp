// The score server's request bodies come from anyone on the network: the form reader, then the
// checks a post goes through before anything is stored.
#include <string>
#include <string_view>

#include "services/score/form.h"
#include "services/score/score_post.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const score::Form form = score::Form::parse({reinterpret_cast<const char*>(data), size});
  std::string reason;
  score::readScorePost(form, reason);
  std::string value;
  for (const char* name : {"table", "limit", "country"}) score::describeLookup(name, form.single(name, value));
  return 0;
}
