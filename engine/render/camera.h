#pragma once
// A camera draws the layers in its culling mask into the screen or a render target, in order of
// depth (lower first), then the interface is drawn over the screen. It looks along its object's
// +z with +y up; its matrices are left-handed like the world.
//
//   {"class": "Camera", "fieldOfView": 60, "nearClip": 0.3, "farClip": 400, "depth": 0,
//    "clearFlags": "sky", "backgroundColor": "#30507A", "cullingMask": ["Default", "Hero"],
//    "viewport": [0, 0, 1, 1], "targetTexture": "race_view"}
// projection: "perspective" (fieldOfView: vertical, degrees) or "orthographic" (orthographicSize:
// half the height in units). clearFlags: "sky" (the sky backdrop), "color" (backgroundColor),
// "depth" (keeps what earlier cameras drew) or "nothing". cullingMask: layer names, or
// "everything" / "nothing". viewport: x, y, width, height as parts of the target (0..1).
//
// A studio camera ("drawOnly": PATH) draws only the meshes of that object and below it (of its
// culling mask's layers), without the world's fog, bend or particles, only into a render target,
// and only in frames whose interface shows that target, and when what it shows moved since it
// last drew: a model inside the interface (ModelView). "light": PATH gives any camera a light
// of its own instead of the scene's sun.
#include <glm/glm.hpp>

#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace eng {

class GameObject;
class Light;

enum class Projection { perspective, orthographic };
enum class ClearFlags { sky, color, depth, nothing };

template <>
struct EnumNames<Projection> {
  static constexpr std::array<std::string_view, 2> names{"perspective", "orthographic"};
};
template <>
struct EnumNames<ClearFlags> {
  static constexpr std::array<std::string_view, 4> names{"sky", "color", "depth", "nothing"};
};

// Layer bits a camera draws.
struct CullingMask {
  unsigned bits = ~0u;
  bool has(int layer) const { return layer >= 0 && layer < 32 && (bits >> unsigned(layer) & 1u) != 0; }
};

template <>
struct FieldTraits<CullingMask> {
  static void load(CullingMask& out, const Json& j, LoadContext&);
  static Json dump(const CullingMask& v);
  static void copy(CullingMask& to, const CullingMask& from, const CloneMap&) { to = from; }
};

class Camera : public Behaviour {
 public:
  Projection projection = Projection::perspective;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;
  ClearFlags clearFlags = ClearFlags::sky;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CullingMask cullingMask;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  RenderTargetPtr targetTexture;
  Ref<GameObject> drawOnly;
  Ref<Light> light;

  ~Camera() override;
  void onEnable() override;
  void onDisable() override;

  // World to the camera's space: x right, y up, z ahead.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;
  // The viewport in pixels (x, y, width, height) of a target of that size.
  glm::ivec4 pixelRect(glm::ivec2 targetSize) const;
  // Where a world point appears in a target of that size: pixels from the bottom left, and its
  // distance ahead of the camera (not counting the world's bend).
  glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::ivec2 targetSize) const;

 private:
  int slot_ = -1;
};

}  // namespace eng
