#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/kit/desktop/alert_dialog.h: only src/platform may include backend headers"
#endif

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/kit/alerts.h"
#include "platform/ui/animator.h"

namespace platform::kit {

// What a desktop alert shows.
struct AlertContent {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // left to right; index 0 first
};

// The desktop's native alert: a modal card over a dimmed screen, drawn with the UI toolkit on a
// canvas of its own above every other. A press on a button reports its index and the dialog
// pops away; presses anywhere else stay with the dialog.
class AlertDialog : public Component {
 public:
  // The canvas sort order of alerts, above every screen of the game.
  static constexpr int kSortOrder = 1000;

  // Builds the dialog in `world`, kept across scene loads, and shows it.
  static AlertDialog& open(World& world, std::shared_ptr<Alert> alert, const AlertContent& content);

  // Bound to the dialog's buttons.
  void choose(int buttonIndex);

 private:
  Sequence CRClose();

  std::shared_ptr<Alert> alert_;
  Ref<ui::Animator> card_;
  Ref<ui::Animator> scrim_;
  bool closing_ = false;
};

}  // namespace platform::kit
