#pragma once

#include <array>
#include <memory>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace platform::ui {

// Widths of a picture's borders in its pixels.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// A picture cut into nine pieces so that it stretches to any size: the corners keep their size,
// the edges stretch along their length and the centre both ways. Rounded panels and buttons of
// every size share one small picture this way.
class NineSlice {
 public:
  // Borders are whole pixels; they are clamped to leave a centre of at least one pixel.
  static std::shared_ptr<const NineSlice> cut(const platform::Image& picture, Insets borders);

  const Insets& borders() const { return borders_; }
  // Column 0..2 from the left, row 0..2 from the bottom; nullptr where the piece has no pixels.
  const std::shared_ptr<const Sprite>& piece(int column, int row) const {
    return pieces_[static_cast<size_t>(row) * 3 + static_cast<size_t>(column)];
  }

 private:
  NineSlice() = default;

  Insets borders_;
  std::array<std::shared_ptr<const Sprite>, 9> pieces_;
};

}  // namespace platform::ui
