#pragma once
// The shown widget trees laid out for one screen: every object under a shown root, parents before
// children and later siblings after earlier ones, which is the order they draw in (the last one is
// on top). Drawing and the pointer each keep one and lay it out afresh when they need it; its
// storage is kept, so a frame allocates nothing once it has grown.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/placement.h"
#include "engine/ui/widget_rect.h"

namespace eng {

class GameObject;
class Behaviour;

namespace ui {

struct WidgetNode {
  GameObject* object;
  glm::mat3 toScreen;  // the object's own frame to screen pixels
  LocalRect rect;      // in that frame
  ScreenBox clip;      // where it is drawn and can be hit (masks and scroll lists above it)
  float alpha;
  bool takesPointer;   // false under a group that lets the pointer through
  float rootScale;     // pixels per reference unit of its root
};

struct Hit {
  const WidgetNode* node = nullptr;
  // The widget that takes the touch; null when a graphic that only blocks was hit.
  Behaviour* target = nullptr;
};

class WidgetTree {
 public:
  void build(glm::vec2 screen);
  const std::vector<WidgetNode>& nodes() const { return nodes_; }
  const WidgetNode* find(const GameObject* object) const;
  // The topmost widget under a screen point that takes the pointer or blocks it.
  Hit hit(glm::vec2 screen) const;
  // The pointer in a node's frame, and whether it lies in its rectangle and clip.
  static bool inside(const WidgetNode& node, glm::vec2 screen, glm::vec2& local);

 private:
  void visit(GameObject& object, const WidgetNode& parent, const ScreenBox& parentClip);

  std::vector<WidgetNode> nodes_;
};

}  // namespace ui
}  // namespace eng
