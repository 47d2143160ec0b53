#pragma once
// A picture: a sprite, or a plain colour (rounded corners and a drop shadow give the game's panel
// look), tinted by its colour, optionally filled only in part (bars, radial cooldowns).
//
// Content fields: sprite (name, empty for none), color, blocksPointer, fillMethod ("none",
// "horizontal", "vertical", "radial"), fillAmount (0..1), fillFromEnd, fillClockwise,
// cornerRadius (reference units; plain-colour pictures only), shadow, shadowColor, shadowOffset,
// shadowSoftness. Clips may key "color" and "fillAmount".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/fill.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel_shape.h"
#include "engine/ui/sprite.h"

namespace eng {

class Picture final : public Graphic {
 public:
  static void describe(ClassBuilder<Picture>& c);

  // The content sprite of that name (empty: none). A missing one draws the plain colour.
  void setSprite(std::string_view name);
  // A sprite the game made (a downloaded picture); null for none.
  void setSprite(std::shared_ptr<const Sprite> sprite);
  const std::string& spriteName() const { return spriteName_; }
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  // Whether a picture shows, rather than the plain colour.
  bool hasSprite() const { return sprite_ != nullptr; }

  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method);
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  void setFillFromEnd(bool fromEnd);
  void setFillClockwise(bool clockwise);

  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float radius);
  void setShadow(bool shadow);
  void setShadowColor(glm::vec4 color);

  std::span<const AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;

  void awake() override;
  void copyExtraFrom(const Behaviour& original, const CloneMap& map) override;

 protected:
  void buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) override;
  // Rounded corners come from the glyph atlas, which may start again.
  bool meshOutdated() const override;

 private:
  // Adds the shapes cut to the fill's pieces (moved by `shift`) to `out`; with `hidden`, their part
  // inside that rectangle goes to `covered` instead.
  void cut(const std::array<ui::FillPiece, 4>& pieces, int pieceCount, glm::vec2 shift, glm::vec4 color,
           UiMesh& out, const ui::LocalRect* hidden = nullptr, UiMesh* covered = nullptr);
  // Where the picture is sure to cover what lies beneath it with full colour; empty if nowhere.
  ui::LocalRect opaqueArea(const ui::LocalRect& rect, int pieceCount, const ui::FillPiece& first) const;

  std::string spriteName_;
  std::shared_ptr<const Sprite> sprite_;
  FillMethod fillMethod_ = FillMethod::none;
  float fillAmount_ = 1.0f;
  bool fillFromEnd_ = false;
  bool fillClockwise_ = true;
  float cornerRadius_ = 0.0f;
  bool shadow_ = false;
  glm::vec4 shadowColor_{0.0f, 0.0f, 0.0f, 0.35f};
  glm::vec2 shadowOffset_{0.0f, -6.0f};
  float shadowSoftness_ = 10.0f;
  // The atlas generation the corners were cut under; 0 when the mesh uses no corners.
  std::uint64_t atlasGeneration_ = 0;

  // Working storage of a rebuild, kept so rebuilding allocates nothing once warm.
  std::vector<ui::ShapeQuad> shapes_;
  std::vector<ui::ClipVertex> polygon_;
  std::vector<ui::ClipVertex> scratch_;
  std::vector<ui::ClipVertex> piece_;
};

}  // namespace eng
