/*
 * Exposes the obstacle's fields to the class registry and, on start, points an empty parentBarrier
 * at its own object.
 */
#include "runner/barrier_information.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(BarrierInformation) {
  using B = BarrierInformation;
  c.field("supportSkis", &B::supportSkis)
      .field("typeBarrier", &B::typeBarrier)
      .field("typeFalling", &B::typeFalling)
      .field("isWallLeft", &B::isWallLeft)
      .field("isWallRight", &B::isWallRight)
      .field("neverDestroy", &B::neverDestroy)
      .field("parentBarrier", &B::parentBarrier);
}

void BarrierInformation::start() {
  // Until this has run the reference may still be empty, so earlier readers must allow for that.
  if (!parentBarrier) parentBarrier = &gameObject();
}
