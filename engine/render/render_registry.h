#pragma once
// Internal: the drawing components that are enabled on shown objects right now.
#include "engine/scene/active_list.h"

namespace eng {
class MeshRenderer;
class Camera;
class Light;
class CurvedWorld;
}  // namespace eng

namespace eng::detail {

struct RenderRegistry {
  ActiveList<MeshRenderer> renderers;
  ActiveList<Camera> cameras;
  ActiveList<Light> lights;
  ActiveList<CurvedWorld> curves;
};

RenderRegistry& renderRegistry();

}  // namespace eng::detail
