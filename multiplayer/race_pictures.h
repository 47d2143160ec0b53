#pragma once
// What the live pictures of the race under way did: how many went out and came in, and the last
// one received. Cleared when a race starts.
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

namespace race_pictures {

struct Record {
  int sent = 0;
  int received = 0;
  std::optional<glm::ivec2> lastSize;
  std::size_t lastBytes = 0;
};

Record& current();
void Clear();

}  // namespace race_pictures
