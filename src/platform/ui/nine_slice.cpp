/*
 * Cuts a picture into a three by three grid of sprites that can be stretched separately. The
 * borders are first rounded and limited to the picture, then turned into start and length tables
 * for columns and rows, and each cell with pixels is copied into its own sprite. Cells without
 * pixels keep a null piece, which the painter skips.
 */
#include "platform/ui/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

platform::Image crop(const platform::Image& picture, int x, int y, int width, int height) {
  platform::Image piece(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      piece.setPixel(column, row, picture.pixel(x + column, y + row));
    }
  }
  return piece;
}

int wholeBorder(float border, int room) {
  return std::clamp(static_cast<int>(std::lround(border)), 0, std::max(room, 0));
}

}  // namespace

std::shared_ptr<const NineSlice> NineSlice::cut(const platform::Image& picture, Insets borders) {
  auto slices = std::shared_ptr<NineSlice>(new NineSlice());
  // The left and top borders are settled first and the opposite ones get what remains, less one
  // pixel for the centre. In a picture 10 wide with both borders 6, left stays 6, right is cut to
  // 3 and the centre is 1.
  int left = wholeBorder(borders.left, picture.width - 1);
  int right = wholeBorder(borders.right, picture.width - 1 - left);
  int top = wholeBorder(borders.top, picture.height - 1);
  int bottom = wholeBorder(borders.bottom, picture.height - 1 - top);
  slices->borders_ = {static_cast<float>(left), static_cast<float>(bottom),
                      static_cast<float>(right), static_cast<float>(top)};
  // Picture rows run from the top; rows of pieces from the bottom.
  const std::array<int, 3> columnStart = {0, left, picture.width - right};
  const std::array<int, 3> columnWidth = {left, picture.width - left - right, right};
  const std::array<int, 3> rowStart = {picture.height - bottom, top, 0};
  const std::array<int, 3> rowHeight = {bottom, picture.height - top - bottom, top};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (columnWidth[column] <= 0 || rowHeight[row] <= 0) {
        continue;
      }
      slices->pieces_[row * 3 + column] = Sprite::fromImage(
          crop(picture, columnStart[column], rowStart[row], columnWidth[column], rowHeight[row]),
          Sprite::kDefaultPixelsPerUnit, {0, 0});
    }
  }
  return slices;
}

}  // namespace platform::ui
