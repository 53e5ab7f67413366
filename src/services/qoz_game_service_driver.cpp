/*
 * Matches the sign-in screen to the kit's state. Notifications are subscribed in awake and dropped
 * in onDestroy, while start asks for the present state once. Both routes end in the same two
 * handlers, which slide the groups; success also schedules the score report.
 */
#include "services/qoz_game_service_driver.h"

#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"
#include "playerdata/score_manager.h"
#include "playscene/gameplay_ui_manager.h"
#include "services/game_services.h"
#include "services/qoz_gpgs_helper.h"

namespace game_services = Inkworks::game_services;

void Qoz_GameServiceDriver::awake() {
  // Done in awake, ahead of start, so a sign-in that finishes in between is still heard.
  AddGameServiceEvent();
}

void Qoz_GameServiceDriver::onDestroy() {
  RemoveGameServiceEvent();
}

void Qoz_GameServiceDriver::AddGameServiceEvent() {
  loginSucceeded_ = game_services::OnSignInSucceeded([this] { Qoz_UserLoginSucceeded(); });
  loginFailed_ = game_services::OnSignInFailed([this] { Qoz_UserLoginFailed(); });
}

void Qoz_GameServiceDriver::RemoveGameServiceEvent() {
  loginSucceeded_.reset();
  loginFailed_.reset();
}

void Qoz_GameServiceDriver::start() {
  if (!Qoz_GPGS_Helper::Instance) {
    platform::log::error("Qoz_GameServiceDriver: no Qoz_GPGS_Helper in the scene");
  }
  // GPGS_Initialize only asks whether the player is signed in, so an existing session takes the
  // success path without a notification. A missing helper is treated as signed out.
  if (Qoz_GPGS_Helper::Instance && Qoz_GPGS_Helper::Instance->GPGS_Initialize()) {
    Qoz_UserLoginSucceeded();
  } else {
    Qoz_UserLoginFailed();
  }
}

void Qoz_GameServiceDriver::Qoz_UserLoginSucceeded() {
  platform::log::info("GPGS Login Success");
  SlideGroups(true);
  // The report comes 0.5 seconds later, after the 0.25 second slide has ended.
  invoke(&Qoz_GameServiceDriver::ReportMyScore, kReportDelay);
}

void Qoz_GameServiceDriver::Qoz_UserLoginFailed() {
  platform::log::info("GPGS Login Failure");
  SlideGroups(false);
}

void Qoz_GameServiceDriver::GPGSSignIn() {
  if (Qoz_GPGS_Helper::Instance) {
    // The choice is stored before the attempt and stands even if the attempt fails. The counter is
    // also handled first, because ResetLoginAttempt does nothing once the player is signed in.
    Qoz_GPGS_Helper::Instance->ChangeGPGSLoginStatus(true);
    Qoz_GPGS_Helper::Instance->ResetLoginAttempt();
  }
  if (!game_services::IsSignedIn()) {
    game_services::SignIn();
  }
}

void Qoz_GameServiceDriver::GPGSSignOut() {
  game_services::SignOut();
  if (Qoz_GPGS_Helper::Instance) {
    Qoz_GPGS_Helper::Instance->ChangeGPGSLoginStatus(false);
  }
  // Signing out brings no notification, so the groups are moved here.
  SlideGroups(false);
}

void Qoz_GameServiceDriver::ShowLeaderboard() {
  game_services::ShowLeaderboards();
}

void Qoz_GameServiceDriver::ReportMyScore() {
  platform::SaveStore& saves = platform::Storage::current().saves();
  // The default of 0 makes a value never saved look like a zero score, and neither is reported.
  if (const auto hearts = saves.load(GameplayUIManager::HEARTS_WON_KEY, std::int64_t{0});
      hearts > 0) {
    game_services::ReportScore(GameplayUIManager::MOST_HEART_BOARD, hearts);
  }
  if (const auto best = saves.load(Inkworks::ScoreManager::HIGHSCORE, std::int64_t{0}); best > 0) {
    game_services::ReportScore(GameplayUIManager::HIGH_SCORE_BOARD, best);
  }
}

// The shown group lands where it was placed without snapping; the one put aside snaps.
void Qoz_GameServiceDriver::SlideGroups(bool signedIn) {
  // Either group may be left unset. Signed in, the login group goes to X 0 and the logout group to
  // 270; signed out, they swap.
  if (platform::ui::RectTransform* login = GPGSLoginGroup.get()) {
    platform::ui::moveAnchorX(*login, signedIn ? kGroupShownX : kGroupAsideX, kSlideTime,
                              !signedIn);
  }
  if (platform::ui::RectTransform* logout = GPGSLogoutGroup.get()) {
    platform::ui::moveAnchorX(*logout, signedIn ? kGroupAsideX : kGroupShownX, kSlideTime,
                              signedIn);
  }
}
