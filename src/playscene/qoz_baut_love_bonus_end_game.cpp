/*
 * Sums the amounts announced by the coin manager's event and shows the total, from waking until
 * destruction.
 */
#include "playscene/qoz_baut_love_bonus_end_game.h"

#include <string>

#include "platform/core/entity.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "playerdata/coin_manager.h"

void Qoz_BAUT_LoveBonusEndGame::awake() {
  added_ = Inkworks::CoinManager::AddCoinAmountUpdated.subscribe(
      [this](int amount) { OnHeartBonusEndGameUpdate(amount); });
  if (heartAmtNumber) {
    heartAmtNumber->setText("0");
  }
}

// The handler captures this, so the subscription must not outlive the component.
void Qoz_BAUT_LoveBonusEndGame::onDestroy() {
  added_.reset();
}

void Qoz_BAUT_LoveBonusEndGame::OnHeartBonusEndGameUpdate(int amt) {
  // Added before the label check, so the total stays right without a label.
  bonus += amt;
  if (!heartAmtNumber) {
    return;
  }
  heartAmtNumber->setText(std::to_string(bonus));
  if (auto* animator = heartAmtNumber->entity().getComponent<platform::ui::Animator>()) {
    animator->play("HeartIncrease");
  }
}
