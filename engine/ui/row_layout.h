#pragma once
// Lays the shown children of its object out in a column (top to bottom) or a row (left to right),
// each keeping its own height (or width), and makes the object as long as they need: the content
// of a scroll list. Rows are placed again whenever the tree is laid out, so rows appended, hidden
// or resized move the others.
//
// Content fields: vertical (true: a column), spacing, padding (on every side), fitContent (the
// object takes the rows' total length), stretchRows (rows take the object's whole width, or height
// in a row, less the padding).
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class RowLayout final : public Behaviour {
 public:
  static void describe(ClassBuilder<RowLayout>& c);

  bool vertical() const { return vertical_; }
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { spacing_ = spacing; }

  // Places the rows and, with fitContent, sizes the object.
  void arrange();

 private:
  bool vertical_ = true;
  float spacing_ = 0.0f;
  float padding_ = 0.0f;
  bool fitContent_ = true;
  bool stretchRows_ = true;
};

}  // namespace eng
