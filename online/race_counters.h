#pragma once
// The online-race results a post carries: only what no other post in flight already carries, and
// zeroed only for what an accepted post sent, so a race ending during a post is never lost.
struct RaceIncrements {
  int win = 0;
  int lose = 0;
  int fail = 0;
};

// Takes what `winNow`, `loseNow` and `failNow` hold beyond the posts in flight, and holds it for
// this post.
RaceIncrements ReserveRaceIncrements();
// The post was accepted: what it sent leaves the counters.
void CommitRaceIncrements(const RaceIncrements& sent);
// The post failed: what it sent goes to the next post.
void ReleaseRaceIncrements(const RaceIncrements& sent);
