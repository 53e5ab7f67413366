/*
 * Runs the play scene's screens from the game's end event, the buttons and the frame update. A win
 * goes through timed stages, from OnGameEnded to the award in ShowUIWhenWin and then
 * ShowWinScreen, while a loss reaches its screen after a single delay. CRReward pays the hearts of
 * both wins and rewarded ads, and the heart label follows because update reads the balance each
 * frame. Hint and retry ask the GameManager first and show the shortage alert when refused. Retry,
 * next and home reset the score before the scene is loaded again or left.
 */
#include "playscene/gameplay_ui_manager.h"

#include <cmath>
#include <cstdint>

#include "gameplay/game_manager.h"
#include "level/level_manager.h"
#include "menu/level_scroller.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/storage/storage.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playerdata/sound_manager.h"
#include "services/ad_displayer.h"
#include "services/game_services.h"
#include "services/premium_features_manager.h"
#include "services/screenshot_sharer.h"
#include "services/share_ui_controller.h"

using Inkworks::AdDisplayer;
using Inkworks::CoinManager;
using Inkworks::GameManager;
using Inkworks::ScoreManager;
using Inkworks::SoundManager;
using platform::Entity;
using platform::Ref;
using platform::Sequence;
using platform::wait;

namespace {

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

int heartCount() {
  return CoinManager::Instance ? CoinManager::Instance->Coins() : 0;
}

void setShown(const Ref<Entity>& entity, bool shown) {
  if (entity) {
    entity->setActive(shown);
  }
}

void setShown(const std::vector<Ref<Entity>>& entities, bool shown) {
  for (const Ref<Entity>& entity : entities) {
    setShown(entity, shown);
  }
}

void resetScore() {
  if (ScoreManager::Instance) {
    ScoreManager::Instance->Reset();
  }
}

bool premiumFeatures() {
  return Inkworks::PremiumFeaturesManager::Instance &&
         Inkworks::PremiumFeaturesManager::Instance->enablePremiumFeatures;
}

std::string activeSceneName() {
  return platform::Engine::current().activeSceneName();
}

}  // namespace

// Rounding up keeps a pack's last level in its own pack: level 6 gives 1 pack and first level 1,
// level 7 gives 2 packs and first level 7. Levels count from 1; a 0 would come out as -5.
int GameplayUIManager::PackFirstLevel(int level) {
  // Single precision and truncated, as the menu computes it.
  const float packs = std::ceil(static_cast<float>(level) / 6.0f);
  return static_cast<int>((packs - 1.0f) * 6.0f + 1.0f);
}

// With a base of 5, a repeated win pays 5, a first win with a hint bought 10, and a first win
// without hints 15.
int GameplayUIManager::WinReward(int heartsPerWin, bool firstWin, int hintsBought) {
  if (!firstWin) {
    return heartsPerWin;
  }
  return heartsPerWin * (hintsBought < 1 ? 3 : 2);
}

void GameplayUIManager::onEnable() {
  // The callback holds a bare pointer to this component, so the subscription must not outlive it;
  // onDisable ends it.
  gameEnded_ = GameManager::GameEnded.subscribe(
      [this](bool isWin, bool firstWin) { OnGameEnded(isWin, firstWin); });
}

void GameplayUIManager::onDisable() {
  gameEnded_.reset();
}

void GameplayUIManager::start() {
  // Written once here, whereas update keeps heartNumber current.
  if (heartNumberTutor) {
    heartNumberTutor->setText(std::to_string(heartCount()));
  }
  setShown(gameEndUI, false);
  if (levelText) {
    levelText->setText("level " + std::to_string(GameManager::LevelLoaded()));
  }
  setShown(btnHint, true);
  setShown(btnRestart, true);
  setShown(hintAlert, false);
  setShown(heartShortageAlert, false);
  setShown(shareUI, false);
}

void GameplayUIManager::update() {
  if (heartNumber) {
    heartNumber->setText(std::to_string(heartCount()));
  }
  // Asked anew each frame, since an ad can become available or run out during the level.
  setShown(btnWatchRewardedAd, RewardedAdOffered());
}

bool GameplayUIManager::RewardedAdOffered() const {
  // The instance test must stay ahead of the two reads through it. Once hasWatchedAd is set, the
  // offer is over for this component's lifetime.
  return premiumFeatures() && AdDisplayer::Instance && AdDisplayer::Instance->CanShowRewardedAd() &&
         AdDisplayer::Instance->useRewardedAds && !hasWatchedAd;
}

std::vector<std::string> GameplayUIManager::OpenAlerts() const {
  std::vector<std::string> open;
  const std::pair<const Ref<Entity>*, const char*> alerts[] = {
      {&hintAlert, "hint"}, {&retryAlert, "retry"}, {&heartShortageAlert, "heartShortage"}};
  for (const auto& [alert, name] : alerts) {
    if (*alert && (*alert)->activeSelf()) {
      open.emplace_back(name);
    }
  }
  return open;
}

void GameplayUIManager::OnGameEnded(bool isWin, bool firstWin) {
  if (isWin) {
    // Kept in a field because invoke is given only a method and a delay; RunWinAward reads it when
    // the delay has passed.
    isFirstWin = firstWin;
    invoke(&GameplayUIManager::ShowUIWhenWin, kEndScreenDelay);
  } else {
    invoke(&GameplayUIManager::ShowUIWhenGameOver, kEndScreenDelay);
  }
}

void GameplayUIManager::ShowUIWhenWin() {
  // Without a GameManager or a positive base there is no award, but the win screen still follows.
  // This test also covers RunWinAward, which uses gameManager unchecked.
  if (gameManager && gameManager->heartsPerWin > 0) {
    RunWinAward();
  }
  invoke(&GameplayUIManager::ShowWinScreen, kWinScreenDelay);
}

void GameplayUIManager::RunWinAward() {
  const int level = GameManager::LevelLoaded();
  const int hintsBought = saves().load(GameManager::HintUsedKey(level), 0);
  const int reward = WinReward(gameManager->heartsPerWin, isFirstWin, hintsBought);
  // The hearts arrive step by step, while the tally and the score below take the whole reward at
  // once. A reward of 15 adds 15 to the tally and 150 to the score, even if the scene is left
  // before the last heart is paid.
  startSequence(CRReward(reward));
  const std::int64_t tally = saves().load(HEARTS_WON_KEY, std::int64_t{0});
  saves().save(HEARTS_WON_KEY, tally + reward);
  if (ScoreManager::Instance) {
    ScoreManager::Instance->AddScore(reward * 10);
  }
  // One pulse for the award as a whole, on top of the one CRReward gives per heart.
  PulseHearts();
}

void GameplayUIManager::PulseHearts() {
  if (heartNumber) {
    if (auto* animator = heartNumber->entity().getComponent<platform::ui::Animator>()) {
      animator->play(HEART_ANIMATION);
    }
  }
  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySound(SoundManager::Instance->ping, true, true, 1.0f);
  }
}

Sequence GameplayUIManager::CRReward(int rewardValue) {
  // The wait follows each heart, the last included, so 15 hearts take about 3.75 seconds and are
  // still being counted when the win screen appears. A value of zero or less adds nothing.
  for (int i = 0; i < rewardValue; ++i) {
    if (CoinManager::Instance) {
      CoinManager::Instance->AddCoins(1);
    }
    PulseHearts();
    co_await wait(kRewardStep);
  }
}

void GameplayUIManager::ShowWinScreen() {
  screen_ = Screen::Win;
  setShown(gameEndUI, true);
  setShown(btnNext, true);
  setShown(btnRetry, false);
  // On the maximum level the parent around the first next button is switched off, after the
  // buttons themselves were switched on above.
  if (!btnNext.empty() && btnNext.front() &&
      Inkworks::LevelManager::IsMaxLevel(GameManager::LevelLoaded())) {
    if (platform::Transform* holder = btnNext.front()->transform().parent()) {
      holder->entity().setActive(false);
    }
  }
  if (premiumFeatures()) {
    ShowShareUI();
  }
}

// Shares gameEndUI with the win screen; the next and retry buttons are what tell the two apart. No
// award runs on this path.
void GameplayUIManager::ShowUIWhenGameOver() {
  screen_ = Screen::Loss;
  setShown(gameEndUI, true);
  setShown(btnNext, false);
  setShown(btnRetry, true);
  if (premiumFeatures()) {
    ShowShareUI();
  }
}

void GameplayUIManager::ShowShareUI() {
  const auto& sharer = Inkworks::ScreenshotSharer::Instance;
  if (sharer && !sharer->disableSharing) {
    startSequence(CR_ActiveShareUI());
  }
}

Sequence GameplayUIManager::CR_ActiveShareUI() {
  co_await wait(kShareWait);
  // Tested again because the sharer may have gone during the wait. Clip and picture are handed
  // over before the panel is shown; if either side is missing, the panel still appears without
  // them.
  if (shareUIController && Inkworks::ScreenshotSharer::Instance) {
    shareUIController->AnimClip = Inkworks::ScreenshotSharer::Instance->RecordedClip();
    shareUIController->ImgTex = Inkworks::ScreenshotSharer::Instance->CapturedScreenshot();
  }
  co_await wait(kShareSettle);
  setShown(shareUI, true);
}

void GameplayUIManager::ShowPanel(Entity* panel) {
  // An alert left unwired arrives here as null and is simply not shown.
  if (panel == nullptr) {
    return;
  }
  panel->setActive(true);
  auto* animator = panel->getComponentInChildren<platform::ui::Animator>();
  if (animator && showMenuPanel) {
    animator->play(showMenuPanel->name());
  }
}

float GameplayUIManager::HideLength() const {
  return hideMenuPanel ? hideMenuPanel->length() : 0.0f;
}

// Takes a Ref rather than a pointer because the panel may be destroyed during the wait; setShown
// checks it again afterwards. The wait lasts the hide clip's length even if no animator was found,
// and is zero without a clip.
Sequence GameplayUIManager::HidePanel(Ref<Entity> panel) {
  if (!panel) {
    co_return;
  }
  auto* animator = panel->getComponentInChildren<platform::ui::Animator>();
  if (animator && hideMenuPanel) {
    animator->play(hideMenuPanel->name());
  }
  co_await wait(HideLength());
  setShown(panel, false);
}

void GameplayUIManager::ShowHint() {
  // GameManager::ShowHint does the work and reports whether it went through; a missing manager
  // counts as a refusal.
  if (!gameManager || !gameManager->ShowHint()) {
    ShowPanel(heartShortageAlert.get());
    return;
  }
  if (saves().load(HINT_ALERT_PPKEY, kUnseen) == kUnseen) {
    ShowPanel(hintAlert.get());
    saves().save(HINT_ALERT_PPKEY, 1);
  }
  // Reached only after a hint was given, so a refused player can still ask again.
  setShown(btnHint, false);
}

void GameplayUIManager::Retry() {
  if (!gameManager || !gameManager->CanRetry()) {
    ShowPanel(heartShortageAlert.get());
    return;
  }
  resetScore();
  if (saves().load(RETRY_GAME_ALERT_PPKEY, kUnseen) == kUnseen) {
    ShowPanel(retryAlert.get());
    saves().save(RETRY_GAME_ALERT_PPKEY, 1);
    // The reload is held back while the first-time alert is open; closing it through
    // HideRetryAlert loads the scene. Going on here would replace the scene under the alert.
    return;
  }
  platform::Engine::current().loadScene(activeSceneName());
}

void GameplayUIManager::HideHintAlert() {
  startSequence(CRHideHintAlert());
}

void GameplayUIManager::HideHeartShortageAlert() {
  startSequence(CRHideHeartShortageAlert());
}

void GameplayUIManager::HideRetryAlert() {
  startSequence(CRHideRetryAlert(kReloadWait));
}

Sequence GameplayUIManager::CRHideHintAlert() {
  co_await startSequence(HidePanel(hintAlert));
}

Sequence GameplayUIManager::CRHideHeartShortageAlert() {
  co_await startSequence(HidePanel(heartShortageAlert));
}

Sequence GameplayUIManager::CRHideRetryAlert(float waitTime) {
  // The panel is fully hidden before the extra wait begins: a hide clip of 0.5 seconds and a
  // waitTime of 0.15 put the reload at about 0.65 seconds.
  co_await startSequence(HidePanel(retryAlert));
  co_await wait(waitTime);
  platform::Engine::current().loadScene(activeSceneName());
}

void GameplayUIManager::NextLevel() {
  resetScore();
  const int next = GameManager::LevelLoaded() + 1;
  // The same scene is loaded again, so this number is what makes it a different level and must be
  // set before the load. Going from 7 to 8 leaves levelSnapped at 7, from 12 to 13 moves it to 13.
  GameManager::SetLevelLoaded(next);
  Inkworks::LevelScroller::levelSnapped = PackFirstLevel(next);
  startSequence(LoadScene(activeSceneName(), kReloadWait));
  MaybeChangeSong();
  ReportLeaderboards();
}

void GameplayUIManager::GoToHome() {
  resetScore();
  startSequence(LoadScene(std::string(HOME_SCENE), 0.0f));
  MaybeChangeSong();
}

// The name is taken by value because the sequence outlives the call that started it; a reference
// to the caller's temporary would dangle after the wait.
Sequence GameplayUIManager::LoadScene(std::string name, float waitTime) {
  co_await wait(waitTime);
  platform::Engine::current().loadScene(name);
}

void GameplayUIManager::MaybeChangeSong() {
  std::uniform_real_distribution<float> chance(0.0f, 1.0f);
  // The draw lies in [0, 1), so about half the calls change the song.
  if (chance(random_) < 0.5f && SoundManager::Instance) {
    SoundManager::Instance->ChangeSong();
  }
}

void GameplayUIManager::ReportLeaderboards() {
  if (!Inkworks::game_services::IsInitialised()) {
    return;
  }
  // Stored totals are sent, not the gain of this level, so a report skipped before initialisation
  // is made up by a later one. Totals of zero are not sent.
  if (const auto hearts = saves().load(HEARTS_WON_KEY, std::int64_t{0}); hearts > 0) {
    Inkworks::game_services::ReportScore(MOST_HEART_BOARD, hearts);
  }
  if (const auto best = saves().load(ScoreManager::HIGHSCORE, std::int64_t{0}); best > 0) {
    Inkworks::game_services::ReportScore(HIGH_SCORE_BOARD, best);
  }
}

void GameplayUIManager::WatchRewardedAd() {
  setShown(btnWatchRewardedAd, false);
  // Held by this visit alone: an ad that ends after the scene was left grants nothing to it.
  rewardedAd_ = AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe(
      [this] { OnCompleteRewardedAdToEarnCoins(); });
  // Asked for only after subscribing, so a completion raised within this call is still heard.
  if (AdDisplayer::Instance) {
    AdDisplayer::Instance->ShowRewardedAdToEarnCoins();
  }
}

void GameplayUIManager::OnCompleteRewardedAdToEarnCoins() {
  // Dropped first so that a second completion event pays nothing. The hearts then go through
  // CRReward alone, leaving the tally of hearts won by wins untouched; with no AdDisplayer left
  // the reward is 0.
  rewardedAd_.reset();
  hasWatchedAd = true;
  startSequence(CRReward(AdDisplayer::Instance ? AdDisplayer::Instance->rewardedHearts : 0));
}
