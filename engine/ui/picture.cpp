/*
 * Builds the quads of a sprite, a plain rectangle or a rounded one, with an optional soft shadow
 * in the underlay. buildMesh() gets the shown pieces from fillPieces(), works out which area is
 * surely opaque, then has cut() clip first the shadow's shapes and then the picture's own to those
 * pieces, setting apart what falls in the opaque area. Rounded shapes take their corners from
 * discs stamped in the glyph atlas, so the atlas generation is remembered for meshOutdated(). The
 * shape and polygon buffers are members shared by both passes.
 */
#include "engine/ui/picture.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace eng {
namespace {
// The keys of the corner discs in the glyph atlas: the kind, and the radius in pixels above it.
constexpr std::uint64_t kDiscStamp = 1;
constexpr std::uint64_t kSoftDiscStamp = 2;

// The disc of a kind for corners of `radius` reference units on a screen of `pixelsPerUnit`.
const AtlasGlyph& cornerDisc(std::uint64_t kind, float radius, float pixelsPerUnit) {
  // Clamped to the range the disc images keep to, so one disc is not stamped under several keys. A
  // radius of 8 units at 1.5 pixels per unit gives 12.
  const int pixels = std::clamp(int(std::lround(radius * pixelsPerUnit)), 2, ui::kMaxDiscRadius);
  const Image& disc = kind == kDiscStamp ? ui::discImage(pixels) : ui::softDiscImage(pixels);
  // The radius sits above the low eight bits, so a kind must stay below 256: a soft disc of 12
  // pixels has the key 12 * 256 + 2 = 3074.
  return glyphAtlas().stamp(kind | std::uint64_t(pixels) << 8, disc);
}

// The corner radius a rounded shape of that size takes (at most half its shorter side).
float fittedRadius(glm::vec2 size, float radius) { return std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y)); }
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

// Only the sprite's name is a described field; the pointer is shared here, which also keeps
// awake() from loading by name.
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
  // The name is read before the pointer is moved from on the next line.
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
  // Clamped before the comparison, so setting 1.2 on a full picture does not rebuild it.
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

// Clips each shape in shapes_ to each piece and adds what is left to `out`. With both `hidden` and
// `covered` given, the part inside `hidden` goes to `covered` instead.
void Picture::cut(const std::array<ui::FillPiece, 4>& pieces, int pieceCount, glm::vec2 shift, glm::vec4 color,
                  UiMesh& out, const ui::LocalRect* hidden, UiMesh* covered) {
  for (int p = 0; p < pieceCount; ++p) {
    ui::FillPiece piece = pieces[std::size_t(p)];
    // Moves the cutting planes along with a shifted shape: a normal of (1, 0) with offset 50 and a
    // shift of (4, -4) gives 54. `piece` is a copy, so the caller's planes stay in place for the
    // next pass.
    for (int k = 0; k < piece.planeCount; ++k) piece.planes[k].offset += glm::dot(piece.planes[k].normal, shift);
    for (const ui::ShapeQuad& shape : shapes_) {
      polygon_.assign(std::begin(shape.corners), std::end(shape.corners));
      ui::clipPolygon(polygon_, piece.planes, piece.planeCount, scratch_);
      if (hidden && covered)
        ui::addSplitByRect(polygon_, hidden->min, hidden->max, color, shape.texture, *covered, out, piece_, scratch_);
      else
        ui::addPolygon(out, polygon_, color, shape.texture);
    }
  }
}

ui::LocalRect Picture::opaqueArea(const ui::LocalRect& rect, int pieceCount, const ui::FillPiece& first) const {
  // A sprite may hold transparent pixels, and a part fill leaves some of the rectangle empty.
  if (sprite_ || color().a < 1.0f || pieceCount != 1 || first.planeCount != 0) return {};
  if (cornerRadius_ <= 0.0f) return rect;
  // Of the cross the rounded corners leave, the larger bar, kept clear of the corners' soft rim.
  const glm::vec2 size = rect.size();
  const float r = fittedRadius(size, cornerRadius_);
  // The bars stop short of the outer edges too, by an inset that grows with the radius: 1.625
  // units for a radius of 20.
  const float rim = 1.0f + r / 32.0f;
  const ui::LocalRect wide{{rect.min.x + rim, rect.min.y + r}, {rect.max.x - rim, rect.max.y - r}};
  const ui::LocalRect tall{{rect.min.x + r, rect.min.y + rim}, {rect.max.x - r, rect.max.y - rim}};
  auto area = [](const ui::LocalRect& b) {
    // Negative sides count as zero, or two of them would multiply to a positive area.
    const glm::vec2 s = glm::max(b.size(), glm::vec2(0.0f));
    return s.x * s.y;
  };
  // For 200 by 100 with radius 20, wide is 196.75 by 60 (11805) and tall is 160 by 96.75 (15480),
  // so tall is taken. When the corners leave no bar, the result has no area and buildMesh() hides
  // nothing behind it.
  return area(wide) >= area(tall) ? wide : tall;
}

bool Picture::meshOutdated() const {
  // Zero marks a mesh that took no disc from the atlas, so a change of the atlas cannot make it
  // stale.
  return atlasGeneration_ != 0 && atlasGeneration_ != glyphAtlas().generation();
}

void Picture::buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) {
  atlasGeneration_ = 0;
  std::array<ui::FillPiece, 4> pieces;
  const int pieceCount =
      ui::fillPieces({fillMethod_, fillAmount_, fillFromEnd_, fillClockwise_}, rect, pieces);
  if (pieceCount == 0) return;
  // Needed before either pass, since both the shadow and the picture are split along this area.
  out.opaque = opaqueArea(rect, pieceCount, pieces[0]);
  const glm::vec2 opaqueSize = out.opaque.size();
  const bool hides = opaqueSize.x > 0.0f && opaqueSize.y > 0.0f;

  if (shadow_ && shadowColor_.a > 0.0f) {
    const float spread = std::max(0.0f, shadowSoftness_);
    shapes_.clear();
    // The shadow reaches past the moved rectangle by the softness on every side: 0..100 both ways
    // with offset (4, -4) and softness 8 runs from (-4, -12) to (112, 104). The radius grows by
    // the same amount, so even a square picture gets a rounded shadow.
    const glm::vec2 min = rect.min + shadowOffset_ - spread, max = rect.max + shadowOffset_ + spread;
    const float radius = fittedRadius(max - min, cornerRadius_ + spread);
    const AtlasGlyph& soft = cornerDisc(kSoftDiscStamp, radius, pixelsPerUnit);
    ui::addRoundedShape(shapes_, min, max, radius, soft.page, soft.uvMin, soft.uvMax);
    // Read after the stamp, so that a generation changed by stamping does not make this mesh look
    // stale at once.
    atlasGeneration_ = glyphAtlas().generation();
    // Most of a card's shadow lies under the card itself: that part is only drawn while it fades.
    cut(pieces, pieceCount, shadowOffset_, shadowColor_, out.underlay, hides ? &out.opaque : nullptr,
        &out.coveredUnderlay);
  }

  // The shadow's shapes may still be here and would otherwise be cut a second time into the
  // picture's mesh.
  shapes_.clear();
  // A sprite is drawn as a full rectangle; cornerRadius then shapes only its shadow.
  if (sprite_)
    ui::addRectShape(shapes_, rect.min, rect.max, sprite_->uvMin, sprite_->uvMax, sprite_->image.get());
  else if (cornerRadius_ > 0.0f) {
    const float radius = fittedRadius(rect.size(), cornerRadius_);
    const AtlasGlyph& disc = cornerDisc(kDiscStamp, radius, pixelsPerUnit);
    ui::addRoundedShape(shapes_, rect.min, rect.max, radius, disc.page, disc.uvMin, disc.uvMax);
    atlasGeneration_ = glyphAtlas().generation();
  }
  else
    ui::addRectShape(shapes_, rect.min, rect.max, glm::vec2(0.0f), glm::vec2(1.0f), nullptr);
  cut(pieces, pieceCount, glm::vec2(0.0f), color(), out.mesh, hides ? &out.opaque : nullptr, &out.coveredMesh);
}

}  // namespace eng
