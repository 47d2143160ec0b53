/*
 * Builds the widget tree for the canvas's size on each call, then draws the enabled graphics of
 * each visible node in tree order. The tint is white, so it changes only their opacity.
 */
#include "engine/ui/widget_drawing.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/widget_tree.h"

namespace eng {

void drawWidgets(Canvas& canvas) {
  static ui::WidgetTree tree;
  tree.build(glm::vec2(canvas.size()));
  for (const ui::WidgetNode& node : tree.nodes()) {
    if (node.alpha <= 0.0f || node.clip.empty()) continue;
    const GameObject& object = *node.object;
    // Skips this object's graphics alone; the nodes after it are still drawn.
    if (const auto* mask = object.getComponent<Mask>(); mask && mask->enabled() && !mask->showGraphic()) continue;
    for (int i = 0; i < object.componentCount(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(object.component(i));
      if (graphic && graphic->alive() && graphic->enabled())
        graphic->draw(canvas, node.toScreen, node.rect, node.rootScale, glm::vec4(1.0f, 1.0f, 1.0f, node.alpha),
                      node.clip);
    }
  }
}

}  // namespace eng
