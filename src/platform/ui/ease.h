#pragma once

namespace platform::ui {

// How a move runs from its start (0) to its end (1) over its time.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  // Overshoots a little and settles: a friendly pop.
  OutBack,
  InBack,
};

// The share of the way covered at `t` (0..1, clamped); exactly 0 at 0 and 1 at 1.
float ease(Ease kind, float t);

}  // namespace platform::ui
