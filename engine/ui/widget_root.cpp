/*
 * Turns a root's reference size and match into a pixel scale and a centred screen frame, and keeps
 * one shared list of the enabled roots. onEnable stamps a root with a rising serial and appends
 * it, and onDisable takes it out again. shownInOrder drops dead references, leaves out roots
 * nested under another root and sorts the rest by sortOrder, then by serial. scaleFor divides by
 * referenceSize_, so awake has to replace a non-positive size before any layout runs.
 */
#include "engine/ui/widget_root.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Roots that are shown now, with the order in which they were shown.
std::vector<Ref<WidgetRoot>>& shownRoots() {
  static std::vector<Ref<WidgetRoot>> roots;
  return roots;
}
std::uint64_t gShownCounter = 0;

}  // namespace

ENG_REGISTER(WidgetRoot) { WidgetRoot::describe(c); }

void WidgetRoot::describe(ClassBuilder<WidgetRoot>& c) {
  c.field("referenceSize", &WidgetRoot::referenceSize_)
      .field("match", &WidgetRoot::match_)
      .field("sortOrder", &WidgetRoot::sortOrder_);
}

float WidgetRoot::scaleFor(glm::vec2 screen) const {
  if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // Blending in log space keeps a blend of 0.5 the geometric mean, so neither axis is favoured.
  const float byWidth = std::log2(screen.x / referenceSize_.x);
  const float byHeight = std::log2(screen.y / referenceSize_.y);
  const float m = std::clamp(match_, 0.0f, 1.0f);
  // With a 480 x 800 reference and a 960 x 800 screen, byWidth is 1 and byHeight is 0, so a match
  // of 0.5 gives 2^0.5, about 1.41 pixels per unit.
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

glm::mat3 WidgetRoot::toScreen(glm::vec2 screen) const {
  const float s = scaleFor(screen);
  glm::mat3 m(s);
  // The third column is the translation: local (0, 0) lands at (480, 400) on a 960 x 800 screen.
  // Replacing the whole column also resets its last element to 1, which mat3(s) had set to s.
  m[2] = glm::vec3(screen * 0.5f, 1.0f);
  return m;
}

bool WidgetRoot::isTopRoot() const {
  for (const GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->getComponent<WidgetRoot>()) return false;
  return true;
}

void WidgetRoot::awake() {
  if (referenceSize_.x <= 0.0f || referenceSize_.y <= 0.0f) {
    log::error("WidgetRoot on '{}': referenceSize ({}, {}) must be positive; using 480 x 800",
               objectPath(&gameObject()), referenceSize_.x, referenceSize_.y);
    referenceSize_ = {480.0f, 800.0f};
  }
}

void WidgetRoot::onEnable() {
  shownSerial_ = ++gShownCounter;
  shownRoots().emplace_back(this);
}

void WidgetRoot::onDisable() {
  std::erase_if(shownRoots(), [this](const Ref<WidgetRoot>& r) { return !r || r.get() == this; });
}

const std::vector<WidgetRoot*>& WidgetRoot::shownInOrder() {
  static std::vector<WidgetRoot*> ordered;
  ordered.clear();
  auto& roots = shownRoots();
  std::erase_if(roots, [](const Ref<WidgetRoot>& r) { return !r; });
  for (const auto& r : roots)
    if (r->isTopRoot()) ordered.push_back(r.get());
  std::sort(ordered.begin(), ordered.end(), [](const WidgetRoot* a, const WidgetRoot* b) {
    return a->sortOrder_ != b->sortOrder_ ? a->sortOrder_ < b->sortOrder_ : a->shownSerial_ < b->shownSerial_;
  });
  return ordered;
}

namespace ui {
glm::vec2 deviceScreenSize() { return {float(Device::screenWidth()), float(Device::screenHeight())}; }
}  // namespace ui

}  // namespace eng
