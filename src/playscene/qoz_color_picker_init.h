#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class QozAdditionalUtilities;

namespace platform::ui {
class ColorPicker;
class Label;
}  // namespace platform::ui

// The ink and colour shop: sells one more unit of ink capacity and the pen colour chosen in the
// picker, each after a yes in the confirm window. A colour picked but not bought is only kept
// here; nothing is saved or applied until it is bought.
class Qoz_ColorPicker_Init : public platform::Component {
 public:
  static constexpr int kInkTankPrice = 10;
  static constexpr int kPenColorPrice = 1;
  static constexpr float kInkTankUnit = 1.0f;
  static constexpr std::string_view kBuyTankQuestion =
      "Are you sure want to buy ink tank?\nThis allows you to draw longer lines";
  static constexpr std::string_view kBuyColorQuestion =
      "Are you sure to buy this color?\nthis will change the color of your drawing line";
  // Passed with every close of the confirm window, where it is never shown.
  static constexpr std::string_view kNoMessage = "No Msgs";

  // The colour the window would sell: the scene's default pen until the saved or picked one.
  platform::Color DefaultColor{1, 1, 1, 1};
  platform::Ref<platform::ui::ColorPicker> colorPickerWidget;
  platform::Ref<QozAdditionalUtilities> additionalUtilities;
  platform::Ref<platform::ui::Label> inkTankCaps;
  bool confirmBuyTank = false;

  // Bound to the window's buttons.
  void BuyInkTank();
  void OpenUseColorConfirmation();
  void ConfirmColorModifier();
  void CancelColorModifier();

  // The capacity as the window shows it: the shortest number, then the unit ("1 cc", "2.5 cc").
  static std::string FormatCapacity(float capacity);

 private:
  void start() override;
  void onDestroy() override;

  void OpenConfirm(bool aboutTank, std::string_view question);
  bool BuyTank();
  bool BuyColor();
  void ShowCapacity(float capacity);

  platform::Subscription colorChanged_;
};
