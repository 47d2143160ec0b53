#pragma once
// The shown and enabled components of one kind, so a frame step visits them without
// searching the scene. Each component keeps its own index, so leaving is O(1); leaving leaves a
// hole, joining during a visit waits for the next visit. Holes are closed after a visit that may
// change the list, and, for lists only read (the drawn ones, which a headless game never draws),
// whenever they outnumber the members outside a visit: a component shown and hidden again and
// again would otherwise grow the list for ever. Members keep their order. Components join in
// onEnable and leave in onDisable and their destructor.
#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class ActiveList {
 public:
  void add(T& item, int& index) {
    if (index >= 0) return;
    index = int(items_.size());
    items_.push_back({&item, &index});
  }
  void remove(int& index) {
    if (index < 0) return;
    items_[std::size_t(index)] = {};
    index = -1;
    ++holes_;
    if (visiting_ == 0 && holes_ * 2 > items_.size()) compact();
  }
  template <class F>
  void visit(F&& f) {
    ++visiting_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (T* item = items_[i].item) f(*item);
    --visiting_;
    if (visiting_ == 0) compact();
  }
  // Members at this moment, not counting the holes.
  std::size_t size() const { return items_.size() - holes_; }
  // Members and holes: what the list holds in memory.
  std::size_t slots() const { return items_.size(); }
  template <class F>
  void visit(F&& f) const {
    ++visiting_;
    for (const Item& i : items_)
      if (i.item) f(static_cast<const T&>(*i.item));
    --visiting_;
  }

 private:
  struct Item {
    T* item = nullptr;
    int* index = nullptr;
  };
  void compact() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (Item& i : items_) {
      if (!i.item) continue;
      *i.index = int(kept);
      items_[kept++] = i;
    }
    items_.resize(kept);
    holes_ = 0;
  }
  std::vector<Item> items_;
  std::size_t holes_ = 0;
  // Visits in progress (one may start inside another): holes stay until the last is over.
  mutable int visiting_ = 0;
};

}  // namespace eng
