#pragma once
// A colour gradient over an interface graphic (a label's glyphs, a picture): each time the
// graphic's quads are built, every vertex takes the blend of EndColor (bottom or left edge) to
// StartColor (top or right edge) by where it lies, Offset moving the blend towards EndColor.
#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/ui_mesh.h"

class Gradient : public eng::Behaviour, public eng::MeshModifier {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  float Offset = 0.0f;
  glm::vec4 StartColor{1.0f};
  glm::vec4 EndColor{0.0f, 0.0f, 0.0f, 1.0f};

  void SetEndColor(glm::vec4 color);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void modifyMesh(eng::UiMesh& mesh) override;

 private:
  void markGraphicsDirty();
};

template <>
struct eng::EnumNames<Gradient::Type> {
  static constexpr std::array<std::string_view, 2> names{"Vertical", "Horizontal"};
};
