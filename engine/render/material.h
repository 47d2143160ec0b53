#pragma once
// How a surface looks: a colour ("_Color") that multiplies the mesh's vertex colours, an optional
// texture, lit or unlit, opaque or alpha blended, and named colour and number properties that
// special surfaces read (the sky reads "_TopColor", "_HorizonColor" and "_Rotation"). Materials
// are shared: every renderer that shows one sees a change at once.
//
// Format (a material asset content/materials/NAME.json, or inline as a MeshRenderer's "material"):
//   {"color": "#FFFFFF", "texture": "builtin/blob", "lit": true, "blend": "opaque",
//    "colors": {"_TopColor": "#4A7BD0"}, "floats": {"_Rotation": 0}}
// "texture" names a picture under content/textures/ without its extension (.png or .jpg), or a
// built-in one: "builtin/white", "builtin/blob" (a soft round shadow, dark in the middle),
// "builtin/dot" (the same spot in white, as particles are drawn).
// "blend" is "opaque" or "alpha" (drawn after opaque surfaces, far to near, without writing depth).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace eng {

enum class BlendMode { opaque, alpha };

using TexturePtr = std::shared_ptr<const Image>;

class Material {
 public:
  explicit Material(std::string name = {});
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  const std::string& name() const { return name_; }
  std::uint64_t id() const { return id_; }

  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& c) { color_ = c; }
  // "_Color" is the main colour; other names are extra properties (zero until set).
  glm::vec4 getColor(std::string_view property) const;
  void setColor(std::string_view property, const glm::vec4& c);
  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  bool hasProperty(std::string_view property) const;

  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
  bool lit() const { return lit_; }
  void setLit(bool lit) { lit_ = lit; }
  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode blend) { blend_ = blend; }

 private:
  struct Property {
    std::string name;
    glm::vec4 value;
  };
  Property* find(std::string_view name);
  const Property* find(std::string_view name) const;

  std::string name_;
  std::uint64_t id_;
  glm::vec4 color_{1.0f};
  TexturePtr texture_;
  bool lit_ = true;
  BlendMode blend_ = BlendMode::opaque;
  std::vector<Property> properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
