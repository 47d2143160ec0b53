#include "engine/scene/active_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Member {
  int id = 0;
  int slot = -1;
};

// Members 0..count-1, all in the list, in that order.
std::vector<Member> join(eng::ActiveList<Member>& list, int count) {
  std::vector<Member> members(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) members[std::size_t(i)].id = i;
  for (Member& m : members) list.add(m, m.slot);
  return members;
}

std::vector<int> idsIn(const eng::ActiveList<Member>& list) {
  std::vector<int> ids;
  list.visit([&](const Member& m) { ids.push_back(m.id); });
  return ids;
}

// A list that is only read, as the drawn components' lists are (and never at all on a headless
// host), with members shown and hidden over and over: it must not grow with every show.
TEST(ActiveList, ShowingAndHidingAgainAndAgainKeepsAListThatIsOnlyReadSmall) {
  eng::ActiveList<Member> list;
  std::vector<Member> members = join(list, 50);
  for (int round = 0; round < 1000; ++round) {
    Member& m = members[std::size_t(round * 7 % 50)];
    list.remove(m.slot);
    list.add(m, m.slot);
  }
  EXPECT_EQ(list.size(), 50u);
  EXPECT_LE(list.slots(), 100u);
  std::vector<int> ids = idsIn(list);
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ids[std::size_t(i)], i);
}

TEST(ActiveList, MembersKeepTheirOrderAndLeavingDuringAVisitIsSafe) {
  eng::ActiveList<Member> list;
  std::vector<Member> members = join(list, 6);
  // Everyone but the first two leaves while the list is being read, and while it is being visited.
  std::as_const(list).visit([&](const Member& m) {
    if (m.id == 2) for (int i = 2; i < 4; ++i) list.remove(members[i].slot);
  });
  EXPECT_EQ(idsIn(list), (std::vector<int>{0, 1, 4, 5}));
  std::vector<int> visited;
  list.visit([&](Member& m) {
    visited.push_back(m.id);
    if (m.id == 0) list.remove(members[4].slot);
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(idsIn(list), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(list.slots(), 3u);
  list.remove(members[1].slot);
  list.add(members[1], members[1].slot);
  EXPECT_EQ(idsIn(list), (std::vector<int>{0, 5, 1}));
}

}  // namespace
