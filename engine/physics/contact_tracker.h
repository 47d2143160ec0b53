#pragma once
// Enter and exit from per-step differences: the pairs of colliders found touching in one step are
// compared with those of the step before. A pair is named by its two colliders' instance ids, so
// the calls come in the same order on every run.
#include <algorithm>
#include <vector>

namespace eng {

struct ColliderEntry;

class ContactTracker {
 public:
  struct Pair {
    ColliderEntry* a;
    ColliderEntry* b;
    int idA;  // idA < idB
    int idB;
    bool trigger;
    bool operator<(const Pair& o) const {
      if (idA != o.idA) return idA < o.idA;
      if (idB != o.idB) return idB < o.idB;
      return trigger < o.trigger;
    }
    bool sameAs(const Pair& o) const { return idA == o.idA && idB == o.idB && trigger == o.trigger; }
  };

  void beginStep() { current_.clear(); }
  void touching(ColliderEntry* a, int idA, ColliderEntry* b, int idB, bool trigger) {
    if (idA > idB) {
      std::swap(a, b);
      std::swap(idA, idB);
    }
    current_.push_back({a, b, idA, idB, trigger});
  }

  // Calls began(pair) for every pair new in this step, then ended(pair) for every pair gone, each
  // in id order: a body crossing from one box to the next hears of the next one first.
  template <class Began, class Ended>
  void endStep(Began began, Ended ended) {
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.sameAs(y); }),
                   current_.end());
    walk(current_, previous_, began);
    walk(previous_, current_, ended);
    previous_.swap(current_);
  }

  // A collider leaves the world: each of its pairs ends now, and no step will report them again.
  template <class Ended>
  void forget(const ColliderEntry* entry, Ended ended) {
    std::erase_if(previous_, [&](const Pair& p) {
      if (p.a != entry && p.b != entry) return false;
      ended(p);
      return true;
    });
  }
  // Leaves without a word (the collider is being freed).
  void drop(const ColliderEntry* entry) {
    std::erase_if(previous_, [&](const Pair& p) { return p.a == entry || p.b == entry; });
  }

 private:
  // Calls fn for every pair of `in` that `notIn` lacks; both are sorted.
  template <class Fn>
  static void walk(const std::vector<Pair>& in, const std::vector<Pair>& notIn, Fn& fn) {
    auto other = notIn.begin();
    for (const Pair& p : in) {
      while (other != notIn.end() && *other < p) ++other;
      if (other != notIn.end() && other->sameAs(p)) continue;
      fn(p);
    }
  }

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
};

}  // namespace eng
