#pragma once
// The shown and enabled components of one kind, so a frame step visits them without
// searching the scene. Each component keeps its own index, so leaving is O(1); leaving during a
// visit leaves a hole that is closed once the visit is over, and joining during one waits for the
// next visit. Components join in onEnable and leave in onDisable and their destructor.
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
  }
  template <class F>
  void visit(F&& f) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (T* item = items_[i].item) f(*item);
    compact();
  }
  // Members at this moment, not counting the holes left during a visit.
  std::size_t size() const { return items_.size() - holes_; }
  template <class F>
  void visit(F&& f) const {
    for (const Item& i : items_)
      if (i.item) f(static_cast<const T&>(*i.item));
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
};

}  // namespace eng
