#pragma once
// The base of widgets that draw: a colour, whether the widget stops the pointer from reaching what
// lies beneath, and the quads it draws, built again only when something they depend on changed.
// Clips may key "color" (4 numbers).
#include <glm/glm.hpp>

#include "engine/anim/animated_property.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/widget_rect.h"

namespace eng {

// The quads a graphic draws, built together.
struct GraphicQuads {
  UiMesh underlay;  // drawn first and passed by the modifiers (a drop shadow, say)
  // The part of the underlay that lies under `opaque`: drawn only when the graphic is faded, since
  // otherwise the mesh hides it.
  UiMesh coveredUnderlay;
  UiMesh mesh;
  // Where the graphic is one opaque colour (its colour), when drawn unfaded; empty when nowhere is
  // sure. Drawn unfaded and upright, that part is one opaque rectangle (which the screen's cameras
  // do not shade under) instead of `coveredMesh`, the mesh's part there.
  ui::LocalRect opaque;
  UiMesh coveredMesh;

  void clear() {
    underlay.clear();
    coveredUnderlay.clear();
    mesh.clear();
    coveredMesh.clear();
    opaque = {};
  }
};

class Graphic : public Behaviour, public AnimatedProperty {
 public:
  glm::vec4 color() const { return color_; }
  void setColor(glm::vec4 color);
  // A graphic that blocks the pointer takes taps (doing nothing with them), so that nothing under
  // it, neither widgets nor the touch surface, sees them: a dialog's frame, for instance.
  bool blocksPointer() const { return blocksPointer_; }
  void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

  // Multiplies the colour when drawn: a button's state shows through it. Not authored, not cloned.
  glm::vec4 tint() const { return tint_; }
  void setTint(glm::vec4 tint) { tint_ = tint; }

  // The quads are built again before they are next drawn.
  void setMeshDirty() { dirty_ = true; }
  // The quads for the rectangle (built again if needed), in the graphic's own frame, for a
  // placement that makes one unit `pixelsPerUnit` screen pixels.
  const UiMesh& mesh(const ui::LocalRect& rect, float pixelsPerUnit);

  std::span<const AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;

  // Draws through the placement; `multiply` carries the widget's alpha. Text is laid out at
  // `pixelsPerUnit`, its root's scale: a Transform that scales or turns the widget moves the
  // glyphs, without laying the text out again at every step of a pulse.
  void draw(Canvas& canvas, const glm::mat3& toScreen, const ui::LocalRect& rect, float pixelsPerUnit,
            glm::vec4 multiply, const ui::ScreenBox& clip);

 protected:
  // Builds the quads for a rectangle. Text uses `pixelsPerUnit` to draw its glyphs at the screen's
  // resolution.
  virtual void buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) = 0;
  // True when the quads must be built again for a reason of the graphic's own.
  virtual bool meshOutdated() const { return false; }

  template <class T>
  static void describeGraphic(ClassBuilder<T>& c) {
    c.field("color", static_cast<glm::vec4 T::*>(&Graphic::color_))
        .field("blocksPointer", static_cast<bool T::*>(&Graphic::blocksPointer_));
  }

 private:
  void rebuild(const ui::LocalRect& rect, float pixelsPerUnit);

  glm::vec4 color_{1.0f};
  bool blocksPointer_ = false;
  glm::vec4 tint_{1.0f};
  bool dirty_ = true;
  ui::LocalRect builtFor_;
  float builtScale_ = 0.0f;
  GraphicQuads quads_;
};

}  // namespace eng
