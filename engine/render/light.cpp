/*
 * Lists a light in the shared render registry while it is enabled; the destructor also removes it,
 * and slot_ identifies its place there.
 */
#include "engine/render/light.h"

#include "engine/render/render_registry.h"
#include "engine/scene/class_registry.h"

namespace eng {

ENG_REGISTER(Light) { 
  c.field("color", &Light::color).field("intensity", &Light::intensity).field("lightsScene", &Light::lightsScene);
 }

Light::~Light() { detail::renderRegistry().lights.remove(slot_); }
void Light::onEnable() { detail::renderRegistry().lights.add(*this, slot_); }
void Light::onDisable() { detail::renderRegistry().lights.remove(slot_); }

}  // namespace eng
