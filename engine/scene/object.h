#pragma once
// Every scene object and component is an Object: it has a stable instance id and can be held
// through a Ref, which reads as absent from the moment the object is destroyed.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int instanceId() const { return instanceId_; }
  // False from the moment the object is destroyed, even though its memory lives to the end of the frame.
  bool alive() const;

 protected:
  Object();
  // Called by the world when the object is destroyed: every Ref to it reads as absent from now on.
  void markDestroyed();

 private:
  template <class T>
  friend class Ref;
  std::uint32_t slot_;
  std::uint32_t generation_;
  int instanceId_;
};

// The slot table behind Refs: a Ref stores a slot and the generation it saw, so checking it is
// two loads and a compare, with no reference counting.
class ObjectTable {
 public:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  static std::uint32_t acquire(Object* object, std::uint32_t& generation);
  static void release(std::uint32_t slot);
  static bool valid(std::uint32_t slot, std::uint32_t generation) {
    return slot < slots().size() && slots()[slot].generation == generation && slots()[slot].object;
  }

 private:
  static std::vector<Slot>& slots();
};

// A weak handle to an object or component. It never keeps the object alive and reads as null once
// the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: a pointer converts to a handle on purpose
    if (object && object->alive()) {
      // Through the base, so a component with members of the same names still converts.
      const Object* base = object;
      ptr_ = object;
      slot_ = base->slot_;
      generation_ = base->generation_;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return ptr_ && ObjectTable::valid(slot_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace eng
