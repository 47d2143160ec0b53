/*
 * Puts a chunk's objects back to their starting state each time the chunk is laid. GetStart
 * collects the objects into two lists, displays to show and insteads to hide, and records their
 * local positions. Restart then restores them all at once, or arms a reset that update carries out
 * through StepReset, a limited number of steps per frame. listDisplays, rearms_ and
 * listOriginPointDisplays share one index, so they have to be filled together.
 */
#include "track/terrain_information.h"

#include <algorithm>

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "runner/item_information.h"

ENG_REGISTER(TerrainInformation) {
  using T = TerrainInformation;
  c.field("codeTerrain", &T::codeTerrain)
      .field("lengthTerrain", &T::lengthTerrain).within(0, eng::kMaxWorldDistance)
      .field("listTerrainRan", &T::listTerrainRan)
      .field("percentRan", &T::percentRan).within(0, 100)
      .field("supportMenu", &T::supportMenu)
      .field("objectTwoSide", &T::objectTwoSide)
      .field("containDisplays", &T::containDisplays)
      .field("containInsteads", &T::containInsteads)
      .field("coinDisplays", &T::coinDisplays)
      .field("coinInsteads", &T::coinInsteads)
      .field("listObjectChilds", &T::listObjectChilds)
      .field("listDisplays", &T::listDisplays)
      .field("listInsteads", &T::listInsteads)
      .field("listOriginPointDisplays", &T::listOriginPointDisplays)
      .field("listOriginPointInsteads", &T::listOriginPointInsteads)
      .field("runReset", &T::runReset)
      .field("typeReset", &T::typeReset)
      .field("startReset", &T::startReset)
      .field("handelPerTime", &T::handelPerTime).atLeast(0)
      .method("GetStart", &T::GetStart)
      .method("Restart", &T::Restart);
}

// The result is kept per display, so a reset needs no lookup by name. It is empty for an object
// with neither behaviour, which ResetDisplay then only moves and shows.
TerrainInformation::Rearm TerrainInformation::FindRearm(eng::GameObject& object) {
  // Obstacles are looked up by class name so that the chunk needs nothing from the obstacle code
  // but its registered CallStart.
  eng::Behaviour* behaviour = object.getComponent("BarrierController");
  if (!behaviour) behaviour = object.getComponent<ItemInformation>();
  if (!behaviour) return {};
  return {behaviour, behaviour->classInfo().findMethod("CallStart")};
}

void TerrainInformation::AddDisplay(eng::GameObject* object) {
  listDisplays.emplace_back(object);
  rearms_.push_back(FindRearm(*object));
}

// `to` is used only for insteads; displays go through AddDisplay into listDisplays, so that
// rearms_ grows with it.
void TerrainInformation::AddChildren(const ObjectRef& parent, std::vector<ObjectRef>& to, bool displays) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (displays)
      AddDisplay(parent->child(i));
    else
      to.emplace_back(parent->child(i));
  }
}

void TerrainInformation::GetStart() {
  listDisplays.clear();
  listInsteads.clear();
  rearms_.clear();
  AddChildren(containDisplays, listDisplays, true);
  AddChildren(containInsteads, listInsteads, false);
  // Coins sit one level deeper than the other objects: each child of the container is a group, and
  // the group's children are collected.
  if (coinDisplays)
    for (int i = 0; i < coinDisplays->childCount(); ++i) AddChildren(coinDisplays->child(i), listDisplays, true);
  if (coinInsteads)
    for (int i = 0; i < coinInsteads->childCount(); ++i) AddChildren(coinInsteads->child(i), listInsteads, false);
  // An object that can be rearmed is a display itself; any other counts as a group, and its
  // children are taken.
  for (const ObjectRef& object : listObjectChilds) {
    if (!object) continue;
    if (FindRearm(*object).behaviour)
      AddDisplay(object.get());
    else
      AddChildren(object, listDisplays, true);
  }
  // Whatever positions the objects have now become the ones every reset returns to, so GetStart
  // has to run before anything moves them.
  listOriginPointDisplays.clear();
  listOriginPointInsteads.clear();
  for (const ObjectRef& object : listDisplays) listOriginPointDisplays.push_back(object->transform().localPosition());
  for (const ObjectRef& object : listInsteads) listOriginPointInsteads.push_back(object->transform().localPosition());
}

// The lists are parallel once GetStart has run; a chunk that never ran it has nothing to restore.
void TerrainInformation::ResetInstead(std::size_t index) {
  if (index >= listOriginPointInsteads.size()) return;
  if (eng::GameObject* object = listInsteads[index].get()) {
    object->transform().setLocalPosition(listOriginPointInsteads[index]);
    object->setActive(false);
  }
}

void TerrainInformation::ResetDisplay(std::size_t index) {
  if (index >= listOriginPointDisplays.size() || index >= rearms_.size()) return;
  eng::GameObject* object = listDisplays[index].get();
  if (!object) return;
  object->transform().setLocalPosition(listOriginPointDisplays[index]);
  // Position and visibility are restored first, so CallStart runs on an active object in its
  // starting place.
  object->setActive(true);
  const Rearm& rearm = rearms_[index];
  if (eng::Behaviour* behaviour = rearm.behaviour.get(); behaviour && rearm.callStart)
    rearm.callStart->call(*behaviour, {});
}

void TerrainInformation::Restart(bool handleSafe) {
  if (objectTwoSide) objectTwoSide->setActive(Modules::reducedEffect != 2);
  if (!handleSafe) {
    for (std::size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (std::size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
    return;
  }
  // Starting the counters over means that a restart during an unfinished reset begins again from
  // the first instead.
  runReset = 0;
  typeReset = 0;
  startReset = true;
}

// One step restores one entry or changes phase, insteads first and then displays; false means the
// reset is finished. With 3 insteads, 4 displays and 5 steps a frame, the first frame restores 3 +
// 1 and spends a step on the change, and the second restores the other 3 and finishes.
bool TerrainInformation::StepReset(int& restored) {
  if (typeReset == 0) {
    if (std::size_t(runReset) < listInsteads.size()) {
      ResetInstead(std::size_t(runReset++));
      ++restored;
    } else {
      runReset = 0;
      typeReset = 1;
    }
    return true;
  }
  if (std::size_t(runReset) >= listDisplays.size()) {
    runReset = 0;
    typeReset = 0;
    startReset = false;
    return false;
  }
  ResetDisplay(std::size_t(runReset++));
  ++restored;
  return true;
}

void TerrainInformation::update() {
  if (!startReset) return;
  int restored = 0;
  // With handelPerTime at 0 no step is taken and the reset stays pending.
  for (int step = 0; step < handelPerTime; ++step)
    if (!StepReset(restored)) break;
  mostRestoredInFrame = std::max(mostRestoredInFrame, restored);
}
