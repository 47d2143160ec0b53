#pragma once
// Internal: the GLSL of the three passes (meshes, sky, interface).
#include <string_view>

namespace eng::detail::shaders {

// Attribute slots shared by the mesh shader and the mesh uploads.
enum Attribute { position = 0, normal = 1, color = 2, uv = 3, model0 = 4 };  // model0..model0+3: the instance's matrix

extern const std::string_view meshVertex;
extern const std::string_view meshFragment;
extern const std::string_view skyVertex;
extern const std::string_view skyFragment;
extern const std::string_view interfaceDepth;
extern const std::string_view canvasVertex;
extern const std::string_view canvasFragment;
extern const std::string_view opaqueVertex;
extern const std::string_view opaqueFragment;

}  // namespace eng::detail::shaders
