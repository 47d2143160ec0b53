#pragma once
// The data of an obstacle that the hero's contact handling reads: its rule, the crash it causes,
// whether it is a wall on one side, whether a hoverboard may ride along it, and whether it stays
// through a rebirth or a save-me. It sits on the collider; the obstacle's root, which may be the
// same object, carries the BarrierController.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "runner/barrier_types.h"

namespace eng {
class GameObject;
}

class BarrierInformation : public eng::Behaviour {
 public:
  bool supportSkis = false;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;
  bool isWallLeft = false;
  bool isWallRight = false;
  bool neverDestroy = false;
  // The object that carries the BarrierController; its own object when left empty.
  eng::Ref<eng::GameObject> parentBarrier;

  void start() override;
};
