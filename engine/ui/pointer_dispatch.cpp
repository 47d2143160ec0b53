/*
 * Turns each frame's pointer state into calls on one widget or on a set of touch surfaces. A press
 * picks the owner by a hit test in begin(), later frames go through move(), and end() or abandon()
 * returns the state to none. The choice holds for the whole touch, so sliding off a widget does
 * not start another; only move() changes it, by passing a drag to an enclosing scroll list or by
 * dropping a widget that has gone.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_surface.h"
#include "engine/ui/widget_tree.h"

namespace eng::ui {
namespace {

// A touch that starts on a button inside a scroll list scrolls the list once it has moved this far
// (reference units), and then clicks nothing.
constexpr float kDragStart = 10.0f;

// A cast across to the widget's second base: null when the behaviour does not derive from
// PointerTarget.
PointerTarget* asTarget(Behaviour* b) {
  return b && b->isActiveAndEnabled() ? dynamic_cast<PointerTarget*>(b) : nullptr;
}

}  // namespace

void PointerDispatch::run(Input& input, const WidgetTree& tree) {
  const glm::vec2 p = input.pointerPosition();
  bool claim = false;
  if (input.pointerWentDown()) {
    // A new press while a touch is still owned means its release was missed; the old widget is
    // cancelled, not released, so it does not act as if clicked.
    if (owner_ != Owner::none) abandon();
    begin(tree, p);
    // Read before end() resets the owner, so a press and release within one frame is claimed too.
    claim = owner_ == Owner::widget || owner_ == Owner::blocked;
    if (input.pointerWentUp()) end(tree, p);
  } else if (owner_ != Owner::none) {
    claim = owner_ == Owner::widget || owner_ == Owner::blocked;
    move(tree, p);
    // A pointer that is no longer held ends the touch even when no release was reported.
    if (input.pointerWentUp() || !input.pointerHeld()) end(tree, p);
  }
  lastScreen_ = p;
  if (claim) input.claimPointer();
}

// Succeeds for a point outside the widget too, with `inside` false, so a drag that leaves the
// widget keeps reaching it.
bool PointerDispatch::eventFor(const WidgetTree& tree, const Behaviour& widget, glm::vec2 screen,
                               PointerEvent& out) const {
  const WidgetNode* node = tree.find(&widget.gameObject());
  if (!node) return false;
  glm::vec2 local(0.0f);
  const bool inside = WidgetTree::inside(*node, screen, local);
  out = {screen, local, inside, node->rect};
  return true;
}

void PointerDispatch::begin(const WidgetTree& tree, glm::vec2 screen) {
  const Hit hit = tree.hit(screen);
  if (TextInput* typing = TextInput::focused(); typing && hit.target != typing) TextInput::clearFocus();
  pressScreen_ = screen;
  if (!hit.node) {
    owner_ = Owner::surfaces;
    surfaces_.assign(TouchSurface::shownSurfaces().begin(), TouchSurface::shownSurfaces().end());
    reportToSurfaces(int(TouchSurface::Phase::down), screen);
    return;
  }
  // Stays so when the hit has no active target: a plain graphic swallows the touch.
  owner_ = Owner::blocked;
  PointerEvent e;
  if (PointerTarget* target = asTarget(hit.target); target && eventFor(tree, *hit.target, screen, e)) {
    owner_ = Owner::widget;
    widget_ = hit.target;
    // Screen pixels per reference unit, kept for the drag threshold; the fallback of 1 avoids a
    // division by zero in move().
    pressScale_ = hit.node->rootScale > 0.0f ? hit.node->rootScale : 1.0f;
    target->pointerDown(e);
  }
}

ScrollList* PointerDispatch::enclosingList() const {
  // The search starts at the parent, and an inactive list is passed over in favour of one further
  // out.
  for (GameObject* o = widget_ ? widget_->gameObject().parent() : nullptr; o; o = o->parent())
    if (auto* list = o->getComponent<ScrollList>(); list && list->isActiveAndEnabled()) return list;
  return nullptr;
}

void PointerDispatch::move(const WidgetTree& tree, glm::vec2 screen) {
  if (owner_ == Owner::surfaces) {
    reportToSurfaces(int(TouchSurface::Phase::held), screen);
    return;
  }
  if (owner_ != Owner::widget) return;
  PointerTarget* target = asTarget(widget_.get());
  PointerEvent e;
  if (!target || !eventFor(tree, *widget_, screen, e)) {
    // Hidden mid-touch: the rest of the touch goes nowhere.
    if (target) target->pointerCancel();
    owner_ = Owner::blocked;
    widget_ = nullptr;
    return;
  }
  // Measures the straight distance from the press, not the path travelled. At a scale of 2, 20
  // pixels make exactly 10 units and stay with the widget; 21 hand the touch over.
  if (target->passesDragsOn() && glm::length(screen - pressScreen_) / pressScale_ > kDragStart) {
    PointerEvent atPress;
    if (ScrollList* list = enclosingList(); list && eventFor(tree, *list, pressScreen_, atPress)) {
      target->pointerCancel();
      widget_ = list;
      // The list is told of a press at the original point and then of the drag to the current one,
      // so the content catches up with the distance already moved. ScrollList keeps
      // passesDragsOn() false, so the touch is not handed on again.
      list->pointerDown(atPress);
      if (eventFor(tree, *list, screen, e)) list->pointerDrag(e);
      return;
    }
  }
  target->pointerDrag(e);
}

void PointerDispatch::end(const WidgetTree& tree, glm::vec2 screen) {
  if (owner_ == Owner::surfaces) {
    reportToSurfaces(int(TouchSurface::Phase::up), screen);
  } else if (owner_ == Owner::widget) {
    PointerEvent e;
    if (PointerTarget* target = asTarget(widget_.get())) {
      if (eventFor(tree, *widget_, screen, e))
        target->pointerUp(e);
      else
        target->pointerCancel();
    }
  }
  owner_ = Owner::none;
  widget_ = nullptr;
  surfaces_.clear();
}

void PointerDispatch::abandon() {
  // Surfaces are sent the up phase here, at the last position seen, because the current one
  // already belongs to the new press.
  if (owner_ == Owner::surfaces) reportToSurfaces(int(TouchSurface::Phase::up), lastScreen_);
  if (PointerTarget* target = owner_ == Owner::widget ? asTarget(widget_.get()) : nullptr) target->pointerCancel();
  owner_ = Owner::none;
  widget_ = nullptr;
  surfaces_.clear();
}

void PointerDispatch::reportToSurfaces(int phase, glm::vec2 screen) {
  // By index: a report may show another surface, which joins the next touch, not this one.
  for (std::size_t i = 0; i < surfaces_.size(); ++i)
    if (TouchSurface* s = surfaces_[i].get(); s && s->isActiveAndEnabled())
      s->report(TouchSurface::Phase(phase), screen);
}

}  // namespace eng::ui
