/*
 * Flattens the shown widget trees into one list of laid-out nodes and answers pointer queries from
 * it. build adds a node for each shown top root, and visit goes down depth first, each object
 * starting from its parent's node and changing it by its own components. hit walks the finished
 * list backwards, so what draws last is tested first. The node pointers that find and hit return
 * point into nodes_ and hold only until the next build.
 */
#include "engine/ui/widget_tree.h"

#include "engine/scene/game_object.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget_root.h"

namespace eng::ui {
namespace {

template <class T>
T* enabledComponent(const GameObject& object) {
  T* c = object.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// The object's Transform on top of its layout: its position moves it, its rotation and scale turn
// and scale it about its pivot. Turns about x or y show as the squash they cause on the screen.
glm::mat3 transformOf(const GameObject& object, glm::vec2 pivotPosition) {
  const Transform& t = object.transform();
  // Only the x and y of each turned axis are kept: a 60 degree turn about y at scale 1 gives (0.5,
  // 0), half the width.
  const glm::vec3 x = t.localRotation() * glm::vec3(t.localScale().x, 0.0f, 0.0f);
  const glm::vec3 y = t.localRotation() * glm::vec3(0.0f, t.localScale().y, 0.0f);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(x.x, x.y, 0.0f);
  m[1] = glm::vec3(y.x, y.y, 0.0f);
  m[2] = glm::vec3(pivotPosition + glm::vec2(t.localPosition()), 1.0f);
  return m;
}

}  // namespace

void WidgetTree::build(glm::vec2 screen) {
  nodes_.clear();
  for (WidgetRoot* root : WidgetRoot::shownInOrder()) {
    GameObject& object = root->gameObject();
    const glm::vec2 half = root->sizeFor(screen) * 0.5f;
    WidgetNode node{&object, root->toScreen(screen), {-half, half}, {}, 1.0f, true, root->scaleFor(screen)};
    if (const auto* group = enabledComponent<AlphaGroup>(object)) {
      node.alpha = group->alpha();
      node.takesPointer = group->blocksPointer();
    }
    nodes_.push_back(node);
    for (int i = 0; i < object.childCount(); ++i) {
      GameObject* child = object.child(i);
      if (child->alive() && child->activeInHierarchy()) visit(*child, node, node.clip);
    }
  }
}

void WidgetTree::visit(GameObject& object, const WidgetNode& parent, const ScreenBox& parentClip) {
  // Rows are placed before anything reads the sizes they give.
  if (auto* layout = enabledComponent<RowLayout>(object)) layout->arrange();

  // Copying the parent's node lets an object without a WidgetRect keep the parent's rectangle, and
  // passes rootScale down unchanged.
  WidgetNode node = parent;
  node.object = &object;
  node.clip = parentClip;
  glm::vec2 pivotPosition(0.0f);
  if (const auto* rect = object.getComponent<WidgetRect>()) {
    const WidgetRect::Placed placed = rect->placeIn(parent.rect.min, parent.rect.max);
    pivotPosition = placed.pivotPosition;
    node.rect = {placed.min, placed.max};
  }
  node.toScreen = parent.toScreen * transformOf(object, pivotPosition);
  if (const auto* group = enabledComponent<AlphaGroup>(object)) {
    // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25, and takesPointer, once false, stays
    // false for the whole subtree.
    node.alpha *= group->alpha();
    node.takesPointer = node.takesPointer && group->blocksPointer();
  }
  nodes_.push_back(node);

  // The object's own node keeps parentClip; its bounds cut only its children. They are given the
  // local node, not the element in nodes_, whose storage may move as they append.
  ScreenBox childClip = parentClip;
  if (enabledComponent<Mask>(object) || enabledComponent<ScrollList>(object))
    childClip = intersect(parentClip, screenBounds(node.toScreen, node.rect.min, node.rect.max));
  for (int i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.child(i);
    if (child->alive() && child->activeInHierarchy()) visit(*child, node, childClip);
  }
}

const WidgetNode* WidgetTree::find(const GameObject* object) const {
  for (const auto& n : nodes_)
    if (n.object == object) return &n;
  return nullptr;
}

bool WidgetTree::inside(const WidgetNode& node, glm::vec2 screen, glm::vec2& local) {
  if (!toLocal(node.toScreen, screen, local)) return false;
  return node.clip.contains(screen) && local.x >= node.rect.min.x && local.x <= node.rect.max.x &&
         local.y >= node.rect.min.y && local.y <= node.rect.max.y;
}

Hit WidgetTree::hit(glm::vec2 screen) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const WidgetNode& node = *it;
    glm::vec2 local;
    if (!node.takesPointer || !inside(node, screen, local)) continue;
    const GameObject& object = *node.object;
    // A blocking graphic only sets this flag, so a pointer target later in the component list
    // still wins over it.
    bool blocks = false;
    for (int i = 0; i < object.componentCount(); ++i) {
      Behaviour* b = object.component(i);
      if (!b->alive() || !b->enabled()) continue;
      if (dynamic_cast<PointerTarget*>(b)) return {&node, b};
      if (const auto* g = dynamic_cast<Graphic*>(b); g && g->blocksPointer()) blocks = true;
    }
    if (blocks) return {&node, nullptr};
  }
  return {};
}

}  // namespace eng::ui
