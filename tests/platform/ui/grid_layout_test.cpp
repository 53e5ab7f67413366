/*
 * Checks where a GridLayout puts its children under each kind of constraint and start axis. One
 * parameterized test builds the same grid for every case, changes only the constraint, its count
 * and the axis, and compares the children's canvas rectangles with a table of expected cells. One
 * child is inactive, so the test also shows that such a child takes up no cell.
 */
#include "platform/ui/grid_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/factory/elements.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

struct GridCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  GridConstraint constraint;
  // The number of columns or rows that a fixed constraint keeps. The flexible case passes 1 and
  // still expects four columns.
  int count;
  GridAxis axis;
  // The cells of five children, as (column, row) from the top left.
  std::vector<std::pair<int, int>> cells;
};

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

// A 450-wide grid of 100 x 50 cells, 10 apart, inside a padding of 5 left and 7 top: four
// columns fit.
TEST_P(GridLayoutTest, PlacesActiveChildrenInOrderFromTheTopLeft) {
  test::UiFixture fixture;
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  // The grid's bottom-left corner is the canvas origin, so positions inside it are canvas
  // positions too.
  Entity& holder = createElement(canvas, "Grid", RectDef::pinned({0, 0}, {0, 0}, {450, 300}));
  auto& grid = holder.addComponent<GridLayout>();
  grid.setCellSize({100, 50});
  grid.setSpacing({10, 10});
  grid.setPadding({.left = 5, .right = 0, .top = 7, .bottom = 0});
  grid.setConstraint(GetParam().constraint, GetParam().count);
  grid.setStartAxis(GetParam().axis);
  std::vector<RectTransform*> children;
  for (int i = 0; i < 6; ++i) {
    // Centred and 1 x 1 to begin with: the expected place and size can only come from the layout.
    Entity& child = createElement(holder, "Cell", RectDef::pinned({0.5f, 0.5f}, {}, {1, 1}));
    children.push_back(child.getComponent<RectTransform>());
  }
  children[2]->entity().setActive(false);  // left out of the layout
  // Keeps the list in step with the cells: the fourth child made now has index 2 and must take the
  // third cell.
  children.erase(children.begin() + 2);

  grid.arrange();
  for (size_t i = 0; i < children.size(); ++i) {
    auto [column, row] = GetParam().cells[i];
    // A step is the cell plus its spacing, 110 across and 60 down. Canvas y grows upwards, so rows
    // count down from the top at 300: column 1, row 1 gives x = 115 and y = 183.
    Rect expected{5.0f + 110.0f * static_cast<float>(column),
                  300 - 7 - 50 - 60.0f * static_cast<float>(row), 100, 50};
    EXPECT_EQ(children[i]->canvasRect(), expected) << "child " << i;
  }
}

// Of the 445 units left after padding, four columns take 430 and five would take 540, so the
// flexible case wraps after four. A fixed single row does not wrap: its fifth cell starts at 445
// and runs past the grid's edge.
INSTANTIATE_TEST_SUITE_P(Constraints, GridLayoutTest,
                         ::testing::Values(GridCase{"FlexibleFillsTheWidth",
                                                    GridConstraint::Flexible,
                                                    1,
                                                    GridAxis::Horizontal,
                                                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}},
                                           GridCase{"TwoColumns",
                                                    GridConstraint::FixedColumnCount,
                                                    2,
                                                    GridAxis::Horizontal,
                                                    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
                                           GridCase{"OneRowOfPages",
                                                    GridConstraint::FixedRowCount,
                                                    1,
                                                    GridAxis::Horizontal,
                                                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
                                           GridCase{"ColumnsFirst",
                                                    GridConstraint::FixedRowCount,
                                                    2,
                                                    GridAxis::Vertical,
                                                    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::ui
