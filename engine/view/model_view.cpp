#include "engine/view/model_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
// Past this a view costs more than any screen needs.
constexpr int kMaxSide = 2048;
}  // namespace

ENG_REGISTER(ModelView) { ModelView::describe(c); }

void ModelView::describe(ClassBuilder<ModelView>& c) {
  describeGraphic(c);
  c.field("camera", &ModelView::camera);
}

bool ModelView::meshOutdated() const {
  const Camera* cam = camera.get();
  return cam && cam->targetTexture != target_;
}

void ModelView::buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) {
  Camera* cam = camera.get();
  if (!cam) return;
  const glm::vec2 size = rect.size() * pixelsPerUnit;
  const int w = std::clamp(int(std::lround(size.x)), 1, kMaxSide), h = std::clamp(int(std::lround(size.y)), 1, kMaxSide);
  if (!target_)
    target_ = std::make_shared<RenderTarget>(gameObject().name() + " view", w, h);
  else if (target_->width() != w || target_->height() != h)
    target_->resize(w, h);
  cam->targetTexture = target_;
  const glm::vec4 c = color();
  // The interface reads a picture's rows from the top; a camera's rows start at the bottom.
  out.mesh.addQuad({rect.min, {0, 1}, c}, {{rect.max.x, rect.min.y}, {1, 1}, c}, {rect.max, {1, 0}, c},
                   {{rect.min.x, rect.max.y}, {0, 0}, c}, &target_->picture());
}

}  // namespace eng
