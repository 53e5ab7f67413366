#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform::ui {
class Label;
}

// A score label of the end screen: the best score as saved when the label woke, or the running
// score, rewritten on every change.
class Qoz_Score_Driver : public platform::Component {
 public:
  bool HiScore = false;
  platform::Ref<platform::ui::Label> ScoreTxt;

  void WinningScoreUpdate(int score);

 private:
  void awake() override;
  void onDestroy() override;

  platform::Subscription updated_;
};
