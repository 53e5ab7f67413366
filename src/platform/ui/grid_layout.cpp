/*
 * Places a grid's active children in equal cells. Each call to arrange collects the children that
 * have a RectTransform, asks shape for the number of columns and rows, and then writes anchors,
 * size and position to every cell. Inactive children take no cell, so those after them move up.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/entity.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void GridLayout::setConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  // A count of at least 1 keeps shape from dividing by zero.
  constraintCount_ = std::max(count, 1);
}

std::pair<int, int> GridLayout::shape(int count, float width) const {
  // Rounds up so that a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
  switch (constraint_) {
    case GridConstraint::FixedColumnCount:
      return {constraintCount_, rowsFor(constraintCount_)};
    case GridConstraint::FixedRowCount: {
      int columns = (count + constraintCount_ - 1) / constraintCount_;
      return {std::max(columns, 1), constraintCount_};
    }
    case GridConstraint::Flexible:
      break;
  }
  // The last column needs no spacing after it, so one spacing is added to the room. With no
  // padding, a width of 320, cells of 100 and spacing of 10, 330 / 110 gives 3 columns.
  float room = width - padding_.left - padding_.right + spacing_.x;
  float step = cellSize_.x + spacing_.x;
  // A step of zero or less cannot be divided by, and a rectangle narrower than one cell still gets
  // one column.
  int columns = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
  return {columns, rowsFor(columns)};
}

void GridLayout::arrange() {
  auto* own = getComponent<RectTransform>();
  if (!own) {
    return;
  }
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children()) {
    if (child->entity().activeSelf()) {
      if (auto* rect = child->entity().getComponent<RectTransform>()) {
        cells.push_back(rect);
      }
    }
  }
  if (cells.empty()) {
    return;
  }
  auto [columns, rows] = shape(static_cast<int>(cells.size()), own->size().x);
  for (size_t i = 0; i < cells.size(); ++i) {
    int index = static_cast<int>(i);
    // Filling vertically completes a column first: with 3 rows, index 4 lands in column 1, row 1.
    int column = startAxis_ == GridAxis::Horizontal ? index % columns : index / rows;
    int row = startAxis_ == GridAxis::Horizontal ? index / columns : index % rows;
    RectTransform& cell = *cells[i];
    Vector2 pivot = cell.pivot();
    float left = padding_.left + static_cast<float>(column) * (cellSize_.x + spacing_.x);
    float top = padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y);
    cell.setAnchors({0, 1}, {0, 1});
    cell.setSizeDelta(cellSize_);
    // Positions are measured to the pivot, and y grows upwards from the top-left anchor, hence the
    // minus. The first cell of 100 x 100 without padding and with a centred pivot goes to (50,
    // -50).
    cell.setAnchoredPosition({left + pivot.x * cellSize_.x, -top - (1 - pivot.y) * cellSize_.y});
  }
}

}  // namespace platform::ui
