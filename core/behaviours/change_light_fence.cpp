/*
 * Cycles a mesh's material through the signal colours on a random timer. start() checks what is
 * needed and books the first change; UpdateNewLight() picks the next material from two flags and
 * books the change after it.
 */
#include "core/behaviours/change_light_fence.h"

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

ENG_REGISTER(ChangeLightFence) {
  c.field("lightRed", &ChangeLightFence::lightRed)
      .field("lightGreen", &ChangeLightFence::lightGreen)
      .field("lightYellow", &ChangeLightFence::lightYellow)
      .field("timeChange", &ChangeLightFence::timeChange).atLeast(0).ascending()
      .field("lightRedNow", &ChangeLightFence::lightRedNow)
      .field("lightYellowNow", &ChangeLightFence::lightYellowNow)
      .field("myMesh", &ChangeLightFence::myMesh)
      .method("UpdateNewLight", &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::start() {
  // This only records red: the mesh keeps the material it came with until the first change, so it
  // needs to be set up red.
  lightRedNow = true;
  myMesh = gameObject().getComponent<eng::MeshRenderer>();
  if (!myMesh || !lightRed || !lightGreen) {
    eng::log::error("ChangeLightFence on '{}': needs a MeshRenderer and the lightRed and lightGreen materials",
                    eng::objectPath(&gameObject()));
    return;
  }
  scheduleNext();
}

void ChangeLightFence::UpdateNewLight() {
  if (!myMesh) return;
  // Red goes to green, green to yellow, yellow to red; without a yellow material green goes
  // straight to red. lightYellowNow stays set through red and is cleared on turning green, which
  // lets yellow come round again.
  if (lightRedNow) {
    myMesh->setMaterial(lightGreen);
    lightRedNow = false;
    lightYellowNow = false;
  } else if (lightYellow && !lightYellowNow) {
    myMesh->setMaterial(lightYellow);
    lightYellowNow = true;
  } else {
    myMesh->setMaterial(lightRed);
    lightRedNow = true;
  }
  scheduleNext();
}

void ChangeLightFence::scheduleNext() { invoke("UpdateNewLight", eng::random().range(timeChange.x, timeChange.y)); }
