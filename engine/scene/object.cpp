/*
 * Gives each Object a table slot and a generation, the pair a Ref compares to tell whether its
 * object still lives. Both acquire and release raise the generation: a fresh slot goes from 0 to 1
 * when taken and to 2 when freed, so an old handle stays stale after the slot is reused.
 */
#include "engine/scene/object.h"

namespace eng {
namespace {
int gNextInstanceId = 1;
std::vector<std::uint32_t> gFreeSlots;
}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::slots() {
  static std::vector<Slot> table;
  return table;
}

std::uint32_t ObjectTable::acquire(Object* object, std::uint32_t& generation) {
  auto& table = slots();
  std::uint32_t slot;
  if (!gFreeSlots.empty()) {
    slot = gFreeSlots.back();
    gFreeSlots.pop_back();
  } else {
    slot = std::uint32_t(table.size());
    table.push_back({});
  }
  table[slot].object = object;
  generation = ++table[slot].generation;
  return slot;
}

void ObjectTable::release(std::uint32_t slot) {
  auto& table = slots();
  if (slot >= table.size() || !table[slot].object) return;
  table[slot].object = nullptr;
  ++table[slot].generation;
  gFreeSlots.push_back(slot);
}

Object::Object() : instanceId_(gNextInstanceId++) { slot_ = ObjectTable::acquire(this, generation_); }

Object::~Object() { markDestroyed(); }

bool Object::alive() const { return ObjectTable::valid(slot_, generation_); }

void Object::markDestroyed() {
  // The destructor comes here again after an earlier destroy; the check stops it from releasing a
  // slot that now belongs to another object.
  if (alive()) ObjectTable::release(slot_);
}

}  // namespace eng
