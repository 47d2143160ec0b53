/*
 * Holds a surface's look, with the main colour in its own member and the other named properties in
 * a list searched from the front. Numbers are stored as the x of a colour, so both kinds share one
 * set of names.
 */
#include "engine/render/material.h"

#include <atomic>

namespace eng {
namespace {
// Counts from 1; being atomic, it also gives distinct ids to materials made on different threads.
std::uint64_t nextMaterialId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
constexpr std::string_view kMainColor = "_Color";
}  // namespace

Material::Material(std::string name) : name_(std::move(name)), id_(nextMaterialId()) {}

// Written out because a default copy would repeat the id. A member added to the class must be
// added here too. The texture is shared, not duplicated.
Material::Material(const Material& other)
    : name_(other.name_),
      id_(nextMaterialId()),
      color_(other.color_),
      texture_(other.texture_),
      lit_(other.lit_),
      blend_(other.blend_),
      properties_(other.properties_) {}

Material::Property* Material::find(std::string_view name) {
  for (auto& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

const Material::Property* Material::find(std::string_view name) const {
  return const_cast<Material*>(this)->find(name);
}

glm::vec4 Material::getColor(std::string_view property) const {
  if (property == kMainColor) return color_;
  const Property* p = find(property);
  return p ? p->value : glm::vec4(0.0f);
}

void Material::setColor(std::string_view property, const glm::vec4& c) {
  if (property == kMainColor) {
    color_ = c;
  } else if (Property* p = find(property)) {
    p->value = c;
  } else {
    properties_.push_back({std::string(property), c});
  }
}

float Material::getFloat(std::string_view property) const { return getColor(property).x; }

// The other three components become zero, so setFloat("_Color", 1) leaves the main colour at (1,
// 0, 0, 0).
void Material::setFloat(std::string_view property, float value) { setColor(property, glm::vec4(value, 0, 0, 0)); }

bool Material::hasProperty(std::string_view property) const { return property == kMainColor || find(property); }

}  // namespace eng
