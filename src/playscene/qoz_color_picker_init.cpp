/*
 * Runs the shop window as two steps: a buy button records in confirmBuyTank what is on offer and
 * opens the question, then ConfirmColorModifier makes that purchase or opens the alert. Purchases
 * take hearts from the coin manager and write to the save; the play scene's ink component, when
 * there is one, is updated so the change shows at once.
 */
#include "playscene/qoz_color_picker_init.h"

#include <charconv>

#include "platform/storage/storage.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "playerdata/coin_manager.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_color_picker_game_scene.h"

using Inkworks::CoinManager;

namespace {

// Without a coin manager the count is 0, so both purchases are refused.
int heartCount() {
  return CoinManager::Instance ? CoinManager::Instance->Coins() : 0;
}

void spendHearts(int price) {
  if (CoinManager::Instance) {
    CoinManager::Instance->RemoveCoins(price);
  }
}

}  // namespace

std::string Qoz_ColorPicker_Init::FormatCapacity(float capacity) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, capacity);
  return std::string(text, result.ptr) + " cc";
}

void Qoz_ColorPicker_Init::start() {
  if (auto saved = Qoz_ColorPicker_GameScene::SavedPenColor()) {
    DefaultColor = *saved;
  }
  if (colorPickerWidget) {
    colorPickerWidget->setColor(DefaultColor);
    // The picker gets the starting colour before the subscription, and its colour is read back
    // after, so DefaultColor matches what the picker holds.
    colorChanged_ = colorPickerWidget->colorChanged().subscribe(
        [this](platform::Color color) { DefaultColor = color; });
    DefaultColor = colorPickerWidget->color();
  }
  ShowCapacity(Qoz_ColorPicker_GameScene::SavedInkTank());
}

void Qoz_ColorPicker_Init::onDestroy() {
  colorChanged_.reset();
}

void Qoz_ColorPicker_Init::ShowCapacity(float capacity) {
  if (inkTankCaps) {
    inkTankCaps->setText(FormatCapacity(capacity));
  }
}

void Qoz_ColorPicker_Init::OpenConfirm(bool aboutTank, std::string_view question) {
  confirmBuyTank = aboutTank;
  if (additionalUtilities) {
    additionalUtilities->OpenCloseColorPickerConfirmWindow(true, question);
  }
}

void Qoz_ColorPicker_Init::BuyInkTank() {
  OpenConfirm(true, kBuyTankQuestion);
}

void Qoz_ColorPicker_Init::OpenUseColorConfirmation() {
  OpenConfirm(false, kBuyColorQuestion);
}

void Qoz_ColorPicker_Init::ConfirmColorModifier() {
  const bool bought = confirmBuyTank ? BuyTank() : BuyColor();
  if (!bought && additionalUtilities) {
    additionalUtilities->OpenCloseAlertWindow(true);
  }
  // SetupInkColor reads the saved colour, so it must follow BuyColor; after a tank purchase or a
  // refusal it only reapplies what was saved.
  if (auto* ink = Qoz_ColorPicker_GameScene::Instance.get()) {
    ink->SetupInkColor();
  }
  CancelColorModifier();
}

bool Qoz_ColorPicker_Init::BuyTank() {
  if (heartCount() < kInkTankPrice) {
    return false;
  }
  spendHearts(kInkTankPrice);
  // Built on the saved capacity, not the live level: with 2 saved and 0.5 left, the capacity
  // becomes 3 and the tank 1.5.
  const float capacity = Qoz_ColorPicker_GameScene::SavedInkTank() + kInkTankUnit;
  platform::Storage::current().saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, capacity);
  ShowCapacity(capacity);
  if (auto* ink = Qoz_ColorPicker_GameScene::Instance.get()) {
    if (ink->inkMeter) {
      ink->inkMeter->setMaxValue(capacity);
    }
    // One unit on top of what is left: a purchase is no refill.
    ink->SetInkTank(ink->InkTank() + kInkTankUnit);
    ink->PlayInkNumberAnimation();
  }
  return true;
}

bool Qoz_ColorPicker_Init::BuyColor() {
  // Asking for one heart matches kPenColorPrice of 1; the two must change together.
  if (heartCount() <= 0) {
    return false;
  }
  spendHearts(kPenColorPrice);
  platform::Storage::current().saves().save(Qoz_ColorPicker_GameScene::PEN_COLOR_KEY, DefaultColor);
  return true;
}

void Qoz_ColorPicker_Init::CancelColorModifier() {
  if (additionalUtilities) {
    additionalUtilities->OpenCloseColorPickerConfirmWindow(false, kNoMessage);
    additionalUtilities->OpenColorPicker(false);
  }
}
