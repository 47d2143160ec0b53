#include "engine/ui/row_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widget_rect.h"

namespace eng {

ENG_REGISTER(RowLayout) { RowLayout::describe(c); }

void RowLayout::describe(ClassBuilder<RowLayout>& c) {
  c.field("vertical", &RowLayout::vertical_)
      .field("spacing", &RowLayout::spacing_)
      .field("padding", &RowLayout::padding_)
      .field("fitContent", &RowLayout::fitContent_)
      .field("stretchRows", &RowLayout::stretchRows_);
}

void RowLayout::arrange() {
  // Along: the axis rows follow (y going down for a column, x going right for a row).
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  const float direction = vertical_ ? -1.0f : 1.0f;
  GameObject& self = gameObject();
  float offset = padding_;
  int placed = 0;
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject* child = self.child(i);
    if (!child->alive() || !child->activeSelf()) continue;
    WidgetRect* row = child->getComponent<WidgetRect>();
    if (!row) continue;
    if (placed++ > 0) offset += spacing_;

    // Rows hang from the start edge: the top of a column, the left of a row.
    glm::vec2 anchorMin(0.0f), anchorMax(0.0f), size = row->size(), position(0.0f);
    anchorMin[along] = anchorMax[along] = vertical_ ? 1.0f : 0.0f;
    const float length = size[along];
    position[along] = direction * (offset + length * (vertical_ ? 1.0f - row->pivot()[along] : row->pivot()[along]));
    if (stretchRows_) {
      anchorMin[across] = 0.0f;
      anchorMax[across] = 1.0f;
      size[across] = -2.0f * padding_;
      // Moves the pivot so the row's near edge, wherever its pivot, sits one padding in.
      position[across] = padding_ * (1.0f - 2.0f * row->pivot()[across]);
    } else {
      // Across a column rows line up on the left; across a row, on the top.
      const float edge = vertical_ ? 0.0f : 1.0f;
      anchorMin[across] = anchorMax[across] = edge;
      const float extent = size[across];
      position[across] = vertical_ ? padding_ + extent * row->pivot()[across]
                                   : -(padding_ + extent * (1.0f - row->pivot()[across]));
    }
    row->setAnchors(anchorMin, anchorMax);
    row->setSize(size);
    row->setAnchoredPosition(position);
    offset += length;
  }
  if (!fitContent_) return;
  if (WidgetRect* own = self.getComponent<WidgetRect>()) {
    const float total = offset + padding_;
    if (vertical_)
      own->setHeight(total);
    else
      own->setWidth(total);
  }
}

}  // namespace eng
