#pragma once

#include <utility>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform::ui {

// Space kept free inside a grid's rectangle, in canvas units.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class GridConstraint {
  // As many columns as fit the rectangle's width.
  Flexible,
  FixedColumnCount,
  FixedRowCount,
};

// Which way the cells fill first from the top-left corner.
enum class GridAxis { Horizontal, Vertical };

// Lays out the active children of its element in cells of one size, in child order, from the
// top-left corner: each child is pinned to the top left and sized to a cell. The UI system
// arranges every grid before it draws and before it routes a press; call arrange() to have the
// children placed at once. The grid does not size its own element.
class GridLayout : public Component {
 public:
  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 spacing) { spacing_ = spacing; }
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding) { padding_ = padding; }
  GridConstraint constraint() const { return constraint_; }
  int constraintCount() const { return constraintCount_; }
  // The count is at least 1; it is unused with Flexible.
  void setConstraint(GridConstraint constraint, int count = 1);
  GridAxis startAxis() const { return startAxis_; }
  void setStartAxis(GridAxis axis) { startAxis_ = axis; }

  void arrange();

 private:
  // Columns and rows for `count` children in a rectangle `width` wide.
  std::pair<int, int> shape(int count, float width) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Padding padding_;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 1;
  GridAxis startAxis_ = GridAxis::Horizontal;
};

}  // namespace platform::ui
