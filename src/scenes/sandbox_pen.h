#pragma once

#include "gameplay/stroke_builder.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace scenes {

// The sandbox's pen: while the pointer is held it draws a line with the game's stroke builder,
// solid as it grows and without the game's stop at solids; on release the line gets a dynamic
// body and falls.
class SandboxPen final : public platform::Component {
 public:
  static constexpr float kMinSegmentLength = 0.1f;
  static constexpr float kLineWidth = 0.12f;

  int linesDrawn() const { return linesDrawn_; }

 private:
  void update() override;

  Inkworks::StrokeBuilder stroke_{{
      .width = kLineWidth,
      .color = {0.16f, 0.22f, 0.55f, 1},
      .sortingOrder = 5,
      .minSegmentLength = kMinSegmentLength,
      // Boxes that overlap at the joints, so that nothing slips through a bend.
      .boxOverhang = kLineWidth,
      .anchorAtFirstPoint = true,
      .solidWhileDrawing = true,
      .stopAtSolids = false,
      .hypotLength = true,
  }};
  int linesDrawn_ = 0;
};

}  // namespace scenes
