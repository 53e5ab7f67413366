#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace platform::ui {
class GridLayout;
class RectTransform;
class ScrollView;
struct PointerData;
}  // namespace platform::ui

namespace Inkworks {

// Halves go to the even neighbour, as everywhere the game rounds.
int RoundHalfToEven(float value);

// Turns a horizontal scroll view whose content is a grid of one cell per page into a paging
// view: at the end of a drag the content glides to the nearest whole page, a little further
// along the drag when it was a flick. Only the pages near the one shown keep their pictures
// and labels switched on.
class BetterScrollview : public platform::Component {
 public:
  float snapTime = 0.3f;
  // Drag speed, in reference pixels per second, above which a drag counts as a flick.
  float flickSpeedThreshold = 5.0f;
  platform::Ref<platform::ui::ScrollView> scrollRect;
  platform::Ref<platform::ui::RectTransform> content;
  platform::Ref<platform::ui::GridLayout> contentGridLayoutGroup;
  platform::SequenceHandle snapSequence;
  platform::Vector2 beginDragPos;
  platform::Vector2 endDragPos;
  float beginDragTime = 0;
  float endDragTime = 0;
  float dragTime = 0;
  // The page snapped to last; -1 before the first snap, so the first drag is never a flick.
  int prevIndex = -1;

  // One page step: the cell width plus the horizontal spacing.
  float ItemWidth() const;
  float ElementCount() const;

  void OnBeginDrag(const platform::ui::PointerData& data);
  void OnEndDrag(const platform::ui::PointerData& data);
  // Keeps the pictures and labels of page `index` and its neighbours on and the rest off; with
  // an index below 0, of the page the content stands on now. Fewer than four pages stay on.
  void DisableInvisibleItems(int index);
  // Puts the content on the page at once; an index outside the pages does nothing.
  void SnapToElement(int elementIndex);

 private:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  platform::Sequence CRSnapTo(platform::Vector2 target, float duration);
  float PagePosition() const;

  platform::Subscription beganDrag_;
  platform::Subscription endedDrag_;
};

}  // namespace Inkworks
