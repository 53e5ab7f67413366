#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace Inkworks {
class GameManager;
class ShareUIController;
}  // namespace Inkworks

namespace platform {
class Entity;
}

namespace platform::ui {
class AnimationClip;
class Label;
}  // namespace platform::ui

// What the player sees around a level in the play scene: the top bar's level and hearts, the
// hint and restart buttons, the three alerts, the end screen in its win and loss variants, the
// rewarded-ad button, and the way out of a finished level (next, retry, home). Every field is
// wired with the scene and may be left unset.
class GameplayUIManager : public platform::Component {
 public:
  // Absent (read as kUnseen) until the alert was shown once; then 1 for good.
  static constexpr std::string_view HINT_ALERT_PPKEY = "DUZUVUV_HA";
  static constexpr std::string_view RETRY_GAME_ALERT_PPKEY = "RETRY_GAME_ALERT";
  static constexpr int kUnseen = -99;
  // The lifetime tally of hearts won by wins.
  static constexpr std::string_view HEARTS_WON_KEY = "DapatHati";
  static constexpr std::string_view MOST_HEART_BOARD = "Most Heart";
  static constexpr std::string_view HIGH_SCORE_BOARD = "High Score";
  static constexpr std::string_view HOME_SCENE = "FirstScene";
  static constexpr std::string_view HEART_ANIMATION = "HeartIncrease";

  static constexpr float kEndScreenDelay = 1.0f;
  static constexpr float kWinScreenDelay = 1.0f;
  static constexpr float kRewardStep = 0.25f;
  static constexpr float kReloadWait = 0.15f;
  static constexpr float kShareWait = 0.6f;
  static constexpr float kShareSettle = 0.01f;

  platform::Ref<Inkworks::GameManager> gameManager;
  platform::Ref<platform::ui::Label> heartNumber;
  platform::Ref<platform::ui::Label> heartNumberTutor;
  platform::Ref<platform::ui::Label> levelText;
  std::vector<platform::Ref<platform::Entity>> gameEndUI;
  std::vector<platform::Ref<platform::Entity>> btnNext;
  std::vector<platform::Ref<platform::Entity>> btnRetry;
  platform::Ref<platform::Entity> btnRestart;
  platform::Ref<platform::Entity> btnHint;
  platform::Ref<platform::Entity> hintAlert;
  platform::Ref<platform::Entity> retryAlert;
  platform::Ref<platform::Entity> heartShortageAlert;
  std::shared_ptr<const platform::ui::AnimationClip> showMenuPanel;
  std::shared_ptr<const platform::ui::AnimationClip> hideMenuPanel;
  platform::Ref<platform::Entity> btnWatchRewardedAd;
  platform::Ref<platform::Entity> shareUI;
  platform::Ref<Inkworks::ShareUIController> shareUIController;

  enum class Screen { Playing, Win, Loss };

  bool HasWatchedAd() const { return hasWatchedAd; }
  // The end screen's variant on show, or none yet.
  Screen ShownScreen() const { return screen_; }
  // The alerts open now: "hint", "retry", "heartShortage", in that order.
  std::vector<std::string> OpenAlerts() const;
  bool IsFirstWin() const { return isFirstWin; }

  // Bound to the scene's buttons.
  void ShowHint();
  void HideHintAlert();
  void Retry();
  void HideRetryAlert();
  void HideHeartShortageAlert();
  void NextLevel();
  void GoToHome();
  void WatchRewardedAd();

  void OnGameEnded(bool isWin, bool firstWin);
  void ShowUIWhenWin();
  void ShowUIWhenGameOver();
  void ShowWinScreen();
  void ShowShareUI();
  void OnCompleteRewardedAdToEarnCoins();

  platform::Sequence CRHideHintAlert();
  platform::Sequence CRHideHeartShortageAlert();
  platform::Sequence CRHideRetryAlert(float waitTime);
  platform::Sequence LoadScene(std::string name, float waitTime);
  // Adds the hearts one at a time, a step apart; a scene load drops the ones not yet added.
  platform::Sequence CRReward(int rewardValue);
  platform::Sequence CR_ActiveShareUI();

  // The first level of the six-level pack holding `level`.
  static int PackFirstLevel(int level);
  // The win award for a base of `heartsPerWin`.
  static int WinReward(int heartsPerWin, bool firstWin, int hintsBought);

 private:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  // Activates the panel and plays the show state on its first animator.
  void ShowPanel(platform::Entity* panel);
  platform::Sequence HidePanel(platform::Ref<platform::Entity> panel);
  void RunWinAward();
  void PulseHearts();
  void MaybeChangeSong();
  void ReportLeaderboards();
  bool RewardedAdOffered() const;
  float HideLength() const;

  bool hasWatchedAd = false;
  bool isFirstWin = false;
  Screen screen_ = Screen::Playing;
  platform::Subscription gameEnded_;
  platform::Subscription rewardedAd_;
  std::mt19937 random_{std::random_device{}()};
};
