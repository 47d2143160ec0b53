/*
 * Holds a camera's settings and the mathematics that place the world on its target. The settings
 * are registered by name for scene data, with the culling mask translated between layer names and
 * bits. Enabling and disabling adds the camera to and removes it from the render registry.
 * worldToScreenPoint() chains the other calculations: the pixel rectangle gives the aspect, then
 * view and projection give the position.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/render_registry.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace eng {

ENG_REGISTER(Camera) {
  c.field("projection", &Camera::projection)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask)
      .field("viewport", &Camera::viewport)
      .field("targetTexture", &Camera::targetTexture)
      .field("drawOnly", &Camera::drawOnly)
      .field("light", &Camera::light);
}

void FieldTraits<CullingMask>::load(CullingMask& out, const Json& j, LoadContext&) {
  if (j.is_string() && (j == "everything" || j == "nothing")) {
    out.bits = j == "everything" ? ~0u : 0u;
    return;
  }
  if (!j.is_array()) throw FieldError("expected a list of layer names, \"everything\" or \"nothing\"");
  // Layers 0 and 3 give binary 1001, or 9. An empty list leaves 0, the same as "nothing".
  out.bits = 0;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const int layer = j[i].is_string() ? layers::byName(j[i].get<std::string>()) : -1;
    if (layer < 0)
      throw FieldError("item " + std::to_string(i) + ": " +
                       (j[i].is_string() ? "no layer named \"" + j[i].get<std::string>() + "\" in layers.json"
                                         : std::string("expected a layer name in quotes")));
    out.bits |= 1u << unsigned(layer);
  }
}

Json FieldTraits<CullingMask>::dump(const CullingMask& v) {
  if (v.bits == ~0u) return "everything";
  Json names = Json::array();
  for (int layer = 0; layer < 32; ++layer)
    if (v.has(layer)) names.push_back(layers::name(layer).empty() ? Json(layer) : Json(layers::name(layer)));
  return names;
}

Camera::~Camera() { detail::renderRegistry().cameras.remove(slot_); }
void Camera::onEnable() { detail::renderRegistry().cameras.add(*this, slot_); }
void Camera::onDisable() { detail::renderRegistry().cameras.remove(slot_); }

glm::mat4 Camera::viewMatrix() const {
  // The inverse of the camera's placement without its scale: a scaled parent never skews the view.
  const Transform& t = transform();
  const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Both projections divide by far minus near, so the two are kept apart: clips of 0 and 0 become
  // 0.0001 and 0.0011.
  const float nearZ = std::max(nearClip, 1e-4f);
  const float farZ = std::max(farClip, nearZ + 1e-3f);
  if (projection == Projection::orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearZ, farZ);
  }
  // At 0 degrees the tangent of the half angle is zero and near 180 it grows without bound, so the
  // angle is clamped.
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect, nearZ, farZ);
}

glm::ivec4 Camera::pixelRect(glm::ivec2 size) const {
  const glm::vec4 v = glm::clamp(viewport, 0.0f, 1.0f);
  // Edges are rounded, not widths, so neighbouring viewports meet without a gap: on 101 pixels,
  // two halves cover 0 to 51 and 51 to 101.
  const int x0 = int(std::lround(v.x * float(size.x))), y0 = int(std::lround(v.y * float(size.y)));
  const int x1 = int(std::lround(std::min(1.0f, v.x + v.z) * float(size.x)));
  const int y1 = int(std::lround(std::min(1.0f, v.y + v.w) * float(size.y)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::ivec2 targetSize) const {
  const glm::ivec4 rect = pixelRect(targetSize);
  // An empty rectangle would divide by zero; 1 stands in for its aspect.
  const float aspect = rect.w > 0 ? float(rect.z) / float(rect.w) : 1.0f;
  const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix(aspect) * view;
  // In perspective w is the distance ahead, so a point level with the camera has none and lands in
  // the viewport's centre. Points behind come out mirrored; callers can tell them by a negative z
  // in the result.
  const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  return {float(rect.x) + (ndc.x * 0.5f + 0.5f) * float(rect.z), float(rect.y) + (ndc.y * 0.5f + 0.5f) * float(rect.w),
          view.z};
}

}  // namespace eng
