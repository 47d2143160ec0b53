#pragma once
// A 3D model inside the interface: shows what a studio camera (Camera.drawOnly) draws, across the
// widget's rectangle, like a picture. So the model scrolls and is clipped with its list, fades with
// its branch and lies under whatever the interface draws later (a dialog).
//
//   {"class": "ModelView", "camera": "Studio", "color": "#FFFFFF"}
//
// The view gives its camera a render target of its own, sized to the rectangle's pixels and
// resized with it: copies of a row each show their own model. Without a camera it draws nothing.
#include <memory>

#include "engine/render/render_target.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace eng {

class Camera;

class ModelView final : public Graphic {
 public:
  static void describe(ClassBuilder<ModelView>& c);

  Ref<Camera> camera;

  // The picture the camera draws into; null until the view is first drawn.
  const RenderTargetPtr& target() const { return target_; }

 protected:
  void buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) override;
  // Built again when the camera was given another target (a copy of an authored camera).
  bool meshOutdated() const override;

 private:
  RenderTargetPtr target_;
};

}  // namespace eng
