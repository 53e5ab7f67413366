#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform::ui {
class Label;
}

// The end screen's bonus counter: counts, heart by heart, every heart added to the balance while
// it exists, the win award and a rewarded-ad award alike.
class Qoz_BAUT_LoveBonusEndGame : public platform::Component {
 public:
  platform::Ref<platform::ui::Label> heartAmtNumber;
  int bonus = 0;

  void OnHeartBonusEndGameUpdate(int amt);

 private:
  void awake() override;
  void onDestroy() override;

  platform::Subscription added_;
};
