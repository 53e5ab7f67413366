/*
 * Drives the gallery's controls. Starting copies the slider and colour picker onto the meters,
 * labels and swatches beside them, and two held subscriptions keep those current. Button
 * operations slide the menu, pop panels in and out through animator states and raise alerts whose
 * answers land in one label. Hiding a panel runs as a sequence, so its closing clip can play
 * before the panel is deactivated. Late updates copy the visible state into the run report.
 */
#include "scenes/ui_gallery/ui_gallery_controller.h"

#include <cstdio>

#include "platform/core/entity.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/kit/alerts.h"
#include "platform/ui/tween.h"

namespace scenes {
namespace {

constexpr float kSliderMaximum = 100;
constexpr float kInkTankCapacity = 3;

std::string twoDecimals(float value) {
  char text[32];
  // A result longer than 31 characters is cut by snprintf rather than written past the buffer.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

void UIGalleryController::start() {
  heartNumber->setText(std::to_string(hearts_));
  sliderChanged_ = slider->valueChanged().subscribe([this](float value) { showLevel(value); });
  // Fills the meters from the slider's starting value, without waiting for a first change.
  showLevel(slider->value());
  colorChanged_ =
      colorPicker->colorChanged().subscribe([this](platform::Color color) { tintSwatches(color); });
  tintSwatches(colorPicker->color());
}

void UIGalleryController::lateUpdate() {
  platform::Color color = colorPicker->color();
  platform::RunReport::set("hearts", hearts_);
  platform::RunReport::set("answer", answer->text());
  platform::RunReport::set("color", platform::Json::array({color.r, color.g, color.b}));
  platform::RunReport::set("menuX", menu->anchoredPosition().x);
}

void UIGalleryController::showLevel(float value) {
  // The cast drops the fraction: 49.9 reads 49, while the meters below still use the full value.
  sliderValue->setText(std::to_string(static_cast<int>(value)));
  float share = value / kSliderMaximum;
  inkMeter->setValue(share * kInkTankCapacity);
  // Read back from the meter, so the label agrees with what it holds. A slider at 50 gives a share
  // of 0.5, and 0.5 * 3 reads "1.50 cc".
  inkNumber->setText(twoDecimals(inkMeter->value()) + " cc");
  heartFill->setFillAmount(share);
}

void UIGalleryController::tintSwatches(platform::Color color) {
  for (const auto& swatch : swatches) {
    if (swatch) {
      swatch->setColor(color);
    }
  }
}

void UIGalleryController::showAnswer(std::string text) {
  answer->setText(std::move(text));
}

void UIGalleryController::AddHeart() {
  ++hearts_;
  heartNumber->setText(std::to_string(hearts_));
  heartAnimator->play("HeartIncrease");
}

void UIGalleryController::show(platform::Entity& panel, const std::string& state) {
  panel.setActive(true);
  // A panel without an animator is still shown, just with no motion.
  if (auto* animator = panel.getComponentInChildren<platform::ui::Animator>()) {
    animator->play(state);
  }
}

// Both parameters are taken by value because the sequence outlives the call that starts it;
// references could dangle across the wait. Without an animator, or when play refuses the state,
// the panel is deactivated with no wait.
platform::Sequence UIGalleryController::CRHide(platform::Ref<platform::Entity> panel,
                                               std::string state) {
  auto* animator = panel ? panel->getComponentInChildren<platform::ui::Animator>() : nullptr;
  if (animator && animator->play(state)) {
    co_await platform::wait(animator->clip(state)->length());
  }
  // Checked again because the panel may have been destroyed during the wait.
  if (panel) {
    panel->setActive(false);
  }
}

void UIGalleryController::ShowPanel() {
  show(*messagePanel, panelIn);
}

void UIGalleryController::HidePanel() {
  startSequence(CRHide(messagePanel, panelOut));
}

void UIGalleryController::OpenColorPicker() {
  show(*colorPanel, pickerIn);
}

void UIGalleryController::CloseColorPicker() {
  startSequence(CRHide(colorPanel, pickerOut));
}

void UIGalleryController::OpenMenu(bool isOpen) {
  for (const auto& element : hideWhenMenuOpen) {
    if (element) {
      // Opening sends these to Y 300 and the menu to X -30; closing sends them to 0 and 480. An
      // element listed here must therefore rest at anchored Y 0, or closing will not return it to
      // its place.
      platform::ui::moveAnchorY(*element, isOpen ? kPushedAsideY : 0, kMenuSlideTime, !isOpen);
    }
  }
  platform::ui::moveAnchorX(*menu, isOpen ? kMenuOpenX : kMenuClosedX, kMenuSlideTime, true);
}

void UIGalleryController::ShowOneButtonAlert() {
  auto alert = platform::kit::showAlert(
      "Shortcut found!", "Tikus found a hole in the wall. This alert has the kit's one button.");
  if (alert) {
    // The alert can be answered after this controller is gone; the captured Ref is then empty and
    // the press does nothing.
    platform::Ref<UIGalleryController> self(this);
    alert->onButton([self](int) {
      if (self) {
        self->showAnswer("You pressed OK");
      }
    });
  }
}

void UIGalleryController::ShowTwoButtonAlert() {
  auto alert = platform::kit::showAlert("Exit Game", "Are you sure you want to exit?", "Yes", "No");
  if (alert) {
    platform::Ref<UIGalleryController> self(this);
    alert->onButton([self](int index) {
      if (self) {
        // Any index other than 0 counts as No.
        self->showAnswer(index == 0 ? "You chose Yes (0)" : "You chose No (1)");
      }
    });
  }
}

void UIGalleryController::OpenPack(int firstLevel) {
  // A pack spans six levels: firstLevel 7 reads "Pack 7-12 opened".
  showAnswer("Pack " + std::to_string(firstLevel) + "-" + std::to_string(firstLevel + 5) +
             " opened");
}

}  // namespace scenes
