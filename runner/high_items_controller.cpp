/*
 * Lays coins one at a time at a fixed far point while a flight lasts, driven by fixedUpdate. Each
 * step measures how far the coin laid last has come, then hands a hidden coin from listCoins to
 * PlaceAhead; a running count decides when power-ups join and when the line turns to another lane.
 * Being inactive marks a pooled coin or item as free, so hiding one returns it to stock. The
 * effect methods stand apart and use pools of their own.
 */
#include "runner/high_items_controller.h"

#include <cmath>

#include "core/hub/modules.h"
#include "core/behaviours/play_particle.h"
#include "engine/anim/particle_emitter.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "runner/item_information.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

ENG_REGISTER(HighItemsController) {
  using H = HighItemsController;
  c.field("heighItems", &H::heighItems)
      .field("farMaxItems", &H::farMaxItems)
      .field("rangeChange", &H::rangeChange).atLeast(0).ascending()
      .field("percentItems", &H::percentItems).within(0, 100)
      .field("listCoins", &H::listCoins)
      .field("listItems", &H::listItems)
      .field("listParCoins", &H::listParCoins)
      .field("listParEatCoins", &H::listParEatCoins)
      .field("listParEatItems", &H::listParEatItems)
      .method("ResetAllItems", &H::ResetAllItems);
}

namespace {

constexpr float kLaneWidth = 5.0f;

// Halves go to the even neighbour, as the line lengths are counted.
int nearest(float value) { return int(std::nearbyint(value)); }

bool anyFlight() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

bool hidden(const eng::Ref<eng::GameObject>& object) { return object && !object->activeSelf(); }

// An effect left on a coin that has since gone away is free again, whatever its emitter recalls.
bool effectFree(const eng::GameObject& effect) {
  if (!effect.activeInHierarchy()) return true;
  const auto* particles = effect.getComponent<eng::ParticleEmitter>();
  return !particles || !particles->isPlaying();
}

// Takes the first entry that is inactive or has finished playing. When all are busy nothing is
// shown, and no running effect is cut short.
void playFromPool(const HighItemsController::Objects& pool, const glm::vec3& at, bool isCoins) {
  for (const auto& entry : pool) {
    if (!entry) continue;
    auto* effect = entry->getComponent<PlayParticle>();
    if (!effect || (entry->activeInHierarchy() && effect->IsPlay())) continue;
    entry->setActive(true);
    entry->transform().setPosition(at);
    effect->Play(isCoins);
    return;
  }
}

}  // namespace

HighItemsController* HighItemsController::Current() {
  return Modules::poolOthers ? Modules::poolOthers->getComponent<HighItemsController>() : nullptr;
}

void HighItemsController::awake() {
  // The pool is made while the game loads and serves every scene after it.
  if (!gameObject().parent()) gameObject().world().keepThroughSceneLoads(&gameObject());
}

eng::Json HighItemsController::Dump() {
  const HighItemsController* line = Current();
  if (!line) return eng::Json{{"coins", nullptr}, {"items", nullptr}};
  const auto out = [](const Objects& list) {
    int n = 0;
    for (const auto& object : list) n += object && object->activeSelf();
    return n;
  };
  return eng::Json{{"coins", out(line->listCoins)}, {"items", out(line->listItems)}};
}

void HighItemsController::ResetAllItems() {
  for (const auto& coin : listCoins)
    if (coin) coin->setActive(false);
  for (const auto& item : listItems)
    if (item) item->setActive(false);
}

void HighItemsController::PlayEffectCoin(eng::GameObject* parent) {
  if (!parent) return;
  for (const auto& entry : listParCoins) {
    if (!entry || !effectFree(*entry)) continue;
    entry->setParent(parent, false);
    entry->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    entry->setActive(true);
    if (auto* particles = entry->getComponent<eng::ParticleEmitter>()) particles->play(true);
    return;
  }
}

void HighItemsController::PlayEffectEatCoins(const glm::vec3& pointShow) { playFromPool(listParEatCoins, pointShow, true); }

void HighItemsController::PlayEffectEatItems(const glm::vec3& pointShow) { playFromPool(listParEatItems, pointShow, false); }

void HighItemsController::PlaceAhead(eng::GameObject& object, float x) {
  object.setActive(true);
  object.transform().setPosition({x, heighItems, farMaxItems});
  if (auto* item = object.getComponent<ItemInformation>()) item->CallStart();
  // Riding on the farthest chunk, the item comes towards the hero with the track.
  if (TerrainController* track = TerrainController::Current(); track && !track->listShowTerrain.empty())
    if (TerrainInformation* last = track->listShowTerrain.back().get()) object.setParent(&last->gameObject(), true);
}

void HighItemsController::fixedUpdate() {
  if (Modules::statusGame != StatusGame::play || listCoins.empty()) return;
  if (!anyFlight()) {
    // The lock makes the hiding happen once after a flight instead of on every step on the ground.
    // It starts true, so nothing is hidden before the first flight.
    if (!lockAllItem) {
      ResetAllItems();
      lockAllItem = true;
    }
    return;
  }
  lockAllItem = false;
  eng::GameObject* last = listCoins[std::size_t(oldIndexCoins)].get();
  if (!last) return;
  if (!last->activeSelf()) {
    // A new line: every flight starts here, since the last one hid all the coins.
    PlaceAhead(*last, float(indexLane) * kLaneWidth);
    StartNextLine();
    return;
  }
  // With farMaxItems at 50 and distance at 5, the last coin must have come in to z 45 before the
  // next is put at 50, so the two lie at least 5 apart.
  if (last->transform().position().z > farMaxItems - distance) return;

  int next = -1;
  for (std::size_t i = 0; i < listCoins.size(); ++i)
    if (hidden(listCoins[i])) {
      next = int(i);
      break;
    }
  // Every coin is out: the line waits until one comes free.
  if (next < 0) return;
  float x = float(indexLane) * kLaneWidth;
  // From the middle to lane 1 the coin lies at 5 * 0.5 * 1 = 2.5. On the way back indexLane is 0,
  // so oldLane supplies the side and x is 2.5 again.
  if (oldLane != indexLane) {
    // The first coin after a lane change lies between the two lanes.
    x = kLaneWidth * 0.5f * float(indexLane != 0 ? indexLane : oldLane);
    oldLane = indexLane;
  }
  PlaceAhead(*listCoins[std::size_t(next)], x);
  oldIndexCoins = next;
  runCoinLane += 1;

  // The count rises by one, so this equality holds at most once in a line. With rangeChange.x at
  // 15 the half is 7.5, which rounds to 8. A trampoline skips the percentage draw.
  if (runCoinLane == nearest(rangeChange.x * 0.5f) &&
      (Modules::useJumper || eng::random().range(0, 100) < percentItems))
    PlaceItemsBesideLine();
  if (runCoinLane < totalCoinLane) return;
  oldLane = indexLane;
  // A side lane leads back to the middle and only the middle leads to a side, so a turn never
  // crosses two lanes; the halfway coin above relies on that.
  indexLane = indexLane == 0 ? (eng::random().range(0, 2) == 0 ? -1 : 1) : 0;
  StartNextLine();
}

void HighItemsController::PlaceItemsBesideLine() {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < listItems.size(); ++i) {
    if (!hidden(listItems[i])) continue;
    const auto* item = listItems[i]->getComponent<ItemInformation>();
    // Flights beside a flight only off a trampoline, which ends by itself at the top.
    const bool flight = item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike);
    if (flight && !Modules::useJumper) continue;
    candidates.push_back(i);
  }
  // Two items fill both lanes without coins. One goes to the middle when the coins are on a side,
  // or to a random side when they are in the middle. If two are wanted and only one candidate is
  // left, none is placed.
  const bool two = Modules::useJumper || eng::random().range(0, 2) == 1;
  std::vector<int> lanes;
  if (two && candidates.size() >= 2) {
    for (int lane = -1; lane <= 1; ++lane)
      if (lane != indexLane) lanes.push_back(lane);
  } else if (!two && !candidates.empty()) {
    lanes.push_back(indexLane != 0 ? 0 : (eng::random().range(0, 2) == 0 ? -1 : 1));
  }
  for (int lane : lanes) {
    const std::size_t pick = std::size_t(eng::random().range(0, int(candidates.size())));
    PlaceAhead(*listItems[candidates[pick]], float(lane) * kLaneWidth);
    // Removing the pick keeps one object from being placed in two lanes. The tests above leave at
    // least as many candidates as lanes, so the draw never meets an empty list.
    candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
  }
}

void HighItemsController::StartNextLine() {
  totalCoinLane = eng::random().range(nearest(rangeChange.x), nearest(rangeChange.y));
  // The coin already out counts as the first of the new line, so a line of 15 lays 14 more before
  // it turns.
  runCoinLane = 1;
}
