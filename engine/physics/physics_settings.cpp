/*
 * Turns authored gravity and layer pairs into the state of the scene's physics world. Loading
 * resolves layer names to indices and dumping turns them back. Enabling resets the world's
 * settings before applying its own, and disabling resets them again.
 */
#include "engine/physics/physics_settings.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace eng {

void FieldTraits<LayerPair>::load(LayerPair& out, const Json& j, LoadContext&) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_string() || !j[1].is_string())
    throw FieldError("expected two layer names, such as [\"Hero\", \"Decor\"]");
  // Both names are resolved before out is written, so a throw leaves the pair as it was.
  int layer[2];
  for (int i = 0; i < 2; ++i) {
    const std::string name = j[std::size_t(i)].get<std::string>();
    layer[i] = layers::byName(name);
    if (layer[i] < 0) throw FieldError("no layer named \"" + name + "\" in layers.json");
  }
  out = {layer[0], layer[1]};
}

Json FieldTraits<LayerPair>::dump(const LayerPair& v) { return Json::array({layers::name(v.a), layers::name(v.b)}); }

void PhysicsSettings::onEnable() {
  PhysicsWorld* world = PhysicsWorld::of(gameObject().world());
  if (!world) return;
  float factor = gravityFactor;
  if (!std::isfinite(factor)) {
    log::warning("PhysicsSettings on '{}': gravityFactor is not a number; using 1", objectPath(&gameObject()));
    factor = 1.0f;
  }
  // Resetting first lets pairs ignored by earlier settings meet again. With a factor of 2, gravity
  // then becomes -2 times standardGravity along y.
  world->resetSettings();
  world->setGravity({0.0f, -Physics::standardGravity * factor, 0.0f});
  for (const LayerPair& pair : ignoreCollisions) world->setLayerCollision(pair.a, pair.b, false);
}

void PhysicsSettings::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::of(gameObject().world())) world->resetSettings();
}

ENG_REGISTER(PhysicsSettings) {
  c.field("gravityFactor", &PhysicsSettings::gravityFactor)
      .field("ignoreCollisions", &PhysicsSettings::ignoreCollisions)
      .order(-1000);
}

}  // namespace eng
