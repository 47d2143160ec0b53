#include "engine/ui/picture.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace eng {
namespace {
// The keys of the two corner discs in the glyph atlas.
constexpr std::uint64_t kDiscStamp = 1;
constexpr std::uint64_t kSoftDiscStamp = 2;
}  // namespace

ENG_REGISTER(Picture) { Picture::describe(c); }

void Picture::describe(ClassBuilder<Picture>& c) {
  describeGraphic(c);
  c.field("sprite", &Picture::spriteName_)
      .field("fillMethod", &Picture::fillMethod_)
      .field("fillAmount", &Picture::fillAmount_)
      .field("fillFromEnd", &Picture::fillFromEnd_)
      .field("fillClockwise", &Picture::fillClockwise_)
      .field("cornerRadius", &Picture::cornerRadius_)
      .field("shadow", &Picture::shadow_)
      .field("shadowColor", &Picture::shadowColor_)
      .field("shadowOffset", &Picture::shadowOffset_)
      .field("shadowSoftness", &Picture::shadowSoftness_);
}

std::span<const AnimatedPropertyInfo> Picture::animatedProperties() const {
  static constexpr AnimatedPropertyInfo list[] = {{"color", 4}, {"fillAmount", 1}};
  return list;
}

void Picture::setAnimatedProperty(int index, const glm::vec4& value) {
  if (index == 1)
    setFillAmount(value.x);
  else
    Graphic::setAnimatedProperty(index, value);
}

void Picture::awake() {
  // A clone may carry a sprite the game made; a sprite named in content is looked up once here.
  if (!sprite_ && !spriteName_.empty()) sprite_ = loadSprite(spriteName_);
}

void Picture::copyExtraFrom(const Behaviour& original, const CloneMap&) {
  sprite_ = static_cast<const Picture&>(original).sprite_;
}

void Picture::setSprite(std::string_view name) {
  if (name == spriteName_ && (sprite_ || name.empty())) return;
  spriteName_ = std::string(name);
  sprite_ = name.empty() ? nullptr : loadSprite(name);
  setMeshDirty();
}

void Picture::setSprite(std::shared_ptr<const Sprite> sprite) {
  spriteName_ = sprite ? sprite->name : std::string();
  sprite_ = std::move(sprite);
  setMeshDirty();
}

void Picture::setFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  setMeshDirty();
}

void Picture::setFillAmount(float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  setMeshDirty();
}

void Picture::setFillFromEnd(bool fromEnd) {
  fillFromEnd_ = fromEnd;
  setMeshDirty();
}

void Picture::setFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  setMeshDirty();
}

void Picture::setCornerRadius(float radius) {
  cornerRadius_ = std::max(0.0f, radius);
  setMeshDirty();
}

void Picture::setShadow(bool shadow) {
  shadow_ = shadow;
  setMeshDirty();
}

void Picture::setShadowColor(glm::vec4 color) {
  shadowColor_ = color;
  setMeshDirty();
}

void Picture::cut(const std::array<ui::FillPiece, 4>& pieces, int pieceCount, glm::vec2 shift, glm::vec4 color,
                  UiMesh& out) {
  for (int p = 0; p < pieceCount; ++p) {
    ui::FillPiece piece = pieces[std::size_t(p)];
    for (int k = 0; k < piece.planeCount; ++k) piece.planes[k].offset += glm::dot(piece.planes[k].normal, shift);
    for (const ui::ShapeQuad& shape : shapes_) {
      polygon_.assign(std::begin(shape.corners), std::end(shape.corners));
      ui::clipPolygon(polygon_, piece.planes, piece.planeCount, scratch_);
      ui::addPolygon(out, polygon_, color, shape.texture);
    }
  }
}

bool Picture::meshOutdated() const {
  return atlasGeneration_ != 0 && atlasGeneration_ != glyphAtlas().generation();
}

void Picture::buildMesh(const ui::LocalRect& rect, float, UiMesh& mesh, UiMesh& underlay) {
  atlasGeneration_ = 0;
  std::array<ui::FillPiece, 4> pieces;
  const int pieceCount =
      ui::fillPieces({fillMethod_, fillAmount_, fillFromEnd_, fillClockwise_}, rect, pieces);
  if (pieceCount == 0) return;

  if (shadow_ && shadowColor_.a > 0.0f) {
    const float spread = std::max(0.0f, shadowSoftness_);
    shapes_.clear();
    const AtlasGlyph& soft = glyphAtlas().stamp(kSoftDiscStamp, ui::softDiscImage());
    ui::addRoundedShape(shapes_, rect.min + shadowOffset_ - spread, rect.max + shadowOffset_ + spread,
                        cornerRadius_ + spread, soft.page, soft.uvMin, soft.uvMax);
    atlasGeneration_ = glyphAtlas().generation();
    cut(pieces, pieceCount, shadowOffset_, shadowColor_, underlay);
  }

  shapes_.clear();
  if (sprite_)
    ui::addRectShape(shapes_, rect.min, rect.max, sprite_->uvMin, sprite_->uvMax, sprite_->image.get());
  else if (cornerRadius_ > 0.0f) {
    const AtlasGlyph& disc = glyphAtlas().stamp(kDiscStamp, ui::discImage());
    ui::addRoundedShape(shapes_, rect.min, rect.max, cornerRadius_, disc.page, disc.uvMin, disc.uvMax);
    atlasGeneration_ = glyphAtlas().generation();
  }
  else
    ui::addRectShape(shapes_, rect.min, rect.max, glm::vec2(0.0f), glm::vec2(1.0f), nullptr);
  cut(pieces, pieceCount, glm::vec2(0.0f), color(), mesh);
}

}  // namespace eng
