/*
 * Makes a scroll view stop on whole pages. awake looks up the view, its content and the grid;
 * while the component is enabled, the view's drag events drive the rest. The end of a drag picks a
 * page from the content's position, switches on the pages around it and starts a glide there, and
 * a new drag stops that glide. prevIndex carries the last chosen page from one drag to the next,
 * and a flick is judged against it.
 */
#include "menu/better_scrollview.h"

#include <algorithm>
#include <cmath>

#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "playerdata/sound_manager.h"

namespace Inkworks {

namespace ui = platform::ui;

// floor keeps the fraction from 0 up to 1 for negative values too: 2.5 gives 2, 3.5 gives 4 and
// -1.5 gives -2.
int RoundHalfToEven(float value) {
  const float below = std::floor(value);
  const float part = value - below;
  const int base = static_cast<int>(below);
  if (part > 0.5f) {
    return base + 1;
  }
  if (part < 0.5f) {
    return base;
  }
  return base % 2 == 0 ? base : base + 1;
}

void BetterScrollview::awake() {
  scrollRect = getComponent<ui::ScrollView>();
  if (ui::ScrollView* view = scrollRect.get()) {
    content = view->content();
    // The view's own motion must not compete with the glide. Content dragged past either end is
    // brought back by OnEndDrag, which clamps the page.
    view->setMovement(ui::ScrollMovement::Unrestricted);
    view->setInertia(false);
  }
  if (ui::RectTransform* rect = content.get()) {
    contentGridLayoutGroup = rect->getComponent<ui::GridLayout>();
  }
}

void BetterScrollview::onEnable() {
  if (ui::ScrollView* view = scrollRect.get()) {
    beganDrag_ =
        view->beganDrag().subscribe([this](const ui::PointerData& data) { OnBeginDrag(data); });
    endedDrag_ =
        view->endedDrag().subscribe([this](const ui::PointerData& data) { OnEndDrag(data); });
  }
}

void BetterScrollview::onDisable() {
  beganDrag_.reset();
  endedDrag_.reset();
}

float BetterScrollview::ItemWidth() const {
  const ui::GridLayout* grid = contentGridLayoutGroup.get();
  return grid ? grid->cellSize().x + grid->spacing().x : 0;
}

float BetterScrollview::ElementCount() const {
  const ui::RectTransform* rect = content.get();
  return rect ? static_cast<float>(rect->entity().transform().childCount()) : 0;
}

float BetterScrollview::PagePosition() const {
  const float width = ItemWidth();
  // The content moves left as pages advance, hence the minus: at a step of 600, x = -900 is page
  // 1.5.
  return width > 0 ? -content->localPosition().x / width : 0;
}

void BetterScrollview::OnBeginDrag(const ui::PointerData& data) {
  if (snapSequence.running()) {
    stopSequence(snapSequence);
  }
  snapSequence = {};
  beginDragTime = platform::Time::time();
  beginDragPos = data.pressPosition;
}

void BetterScrollview::OnEndDrag(const ui::PointerData& data) {
  if (!content) {
    return;
  }
  const float page = PagePosition();
  float offset = 0;
  if (prevIndex >= 0) {
    endDragTime = platform::Time::time();
    dragTime = endDragTime - beginDragTime;
    endDragPos = data.position;
    const float speed = std::abs((endDragPos.x - beginDragPos.x) / dragTime);
    // A flick adds half a page towards the side the content has moved to, so a small shift is
    // enough: from page 1, 1.2 becomes 1.7 and rounds to 2, while a slow drag rounds back to 1.
    if (speed > flickSpeedThreshold) {
      const auto previous = static_cast<float>(prevIndex);
      offset = page > previous ? 0.5f : (page < previous ? -0.5f : 0.0f);
    }
  }
  const int last = static_cast<int>(ElementCount()) - 1;
  // max is applied last so that 0 wins when there are no pages and `last` is -1.
  const int index = std::max(0, std::min(RoundHalfToEven(page + offset), last));
  prevIndex = index;
  DisableInvisibleItems(index);
  snapSequence = startSequence(CRSnapTo({-ItemWidth() * static_cast<float>(index), 0}, snapTime));
}

platform::Sequence BetterScrollview::CRSnapTo(platform::Vector2 target, float duration) {
  float elapsed = 0;
  const platform::Vector2 from = content->localPosition();
  while (true) {
    // Tested before the step, so the tick sounds on the pass after the content arrives, and a
    // glide stopped by a new drag makes no sound. The duration must be above 0: otherwise the loop
    // ends here without moving the content.
    if (elapsed >= duration) {
      if (SoundManager* sound = SoundManager::Instance.get()) {
        sound->PlaySound(sound->tick, false, true, 1.0f);
      }
      co_return;
    }
    elapsed += platform::Time::deltaTime();
    const float share = std::min(elapsed / duration, 1.0f);
    if (ui::RectTransform* rect = content.get()) {
      rect->setLocalPosition(from + (target - from) * share);
    }
    co_await platform::nextFrame();
  }
}

void BetterScrollview::DisableInvisibleItems(int index) {
  if (!content) {
    return;
  }
  const platform::Transform& pages = content->entity().transform();
  const int count = static_cast<int>(pages.childCount());
  if (count < 4) {
    return;
  }
  if (index < 0) {
    index = RoundHalfToEven(PagePosition());
  }
  // The window of three pages is pushed inwards at the ends: of 6 pages, index 0 shows 0 to 2,
  // index 3 shows 2 to 4 and index 5 shows 3 to 5.
  int first = 0;
  if (index >= count - 1) {
    first = count - 3;
  } else if (index > 0) {
    first = index - 1;
  }
  for (int i = 0; i < count; ++i) {
    const bool visible = i >= first && i < first + 3;
    const platform::Entity& page = pages.child(static_cast<size_t>(i)).entity();
    for (ui::Image* image : page.getComponentsInChildren<ui::Image>(true)) {
      image->setEnabled(visible);
    }
    for (ui::Label* label : page.getComponentsInChildren<ui::Label>(true)) {
      label->setEnabled(visible);
    }
  }
}

// Moves the content only: prevIndex and the pages switched on stay as they were.
void BetterScrollview::SnapToElement(int elementIndex) {
  if (!content || elementIndex < 0 || static_cast<float>(elementIndex) >= ElementCount()) {
    return;
  }
  content->setAnchoredPosition({-ItemWidth() * static_cast<float>(elementIndex), 0});
}

}  // namespace Inkworks
