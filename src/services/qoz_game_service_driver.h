#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform::ui {
class RectTransform;
}

// Sits on the screen with the sign-in controls: offers sign-in, sign-out and the leaderboards
// to its buttons, slides the signed-in and signed-out groups to match the kit, and reports the
// two scores after a sign-in. Needs a Qoz_GPGS_Helper in the scene by the time it starts.
class Qoz_GameServiceDriver : public platform::Component {
 public:
  static constexpr float kSlideTime = 0.25f;
  static constexpr float kGroupShownX = 0;
  static constexpr float kGroupAsideX = 270;
  static constexpr float kReportDelay = 0.5f;

  // Shown while the player is signed in, and while signed out.
  platform::Ref<platform::ui::RectTransform> GPGSLoginGroup;
  platform::Ref<platform::ui::RectTransform> GPGSLogoutGroup;

  // Bound to buttons.
  void GPGSSignIn();
  void GPGSSignOut();
  void ShowLeaderboard();

  // "Most Heart" first, then "High Score", each only when above 0.
  void ReportMyScore();

  // Handlers of the kit's sign-in notifications.
  void Qoz_UserLoginSucceeded();
  void Qoz_UserLoginFailed();

  void AddGameServiceEvent();
  void RemoveGameServiceEvent();

 private:
  void awake() override;
  void start() override;
  void onDestroy() override;

  void SlideGroups(bool signedIn);

  platform::Subscription loginSucceeded_;
  platform::Subscription loginFailed_;
};
