#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class GameplayUIManager;

namespace Inkworks {
class GameManager;
}

namespace platform {
class Entity;
}

namespace platform::ui {
class Button;
class Label;
class RectTransform;
}  // namespace platform::ui

// The extras around a scene's screens: prices in the hint and retry alerts, a medal on a first
// win, reward offers that follow ad readiness, the sliding menu and colour-and-ink windows, and
// the small outward actions. Shared by scenes: each feature acts only when its fields are wired.
class QozAdditionalUtilities : public platform::Component {
 public:
  static constexpr float kSlideTime = 0.25f;
  // Anchored places of the moving parts, open and closed.
  static constexpr float kMenuHiddenY = 300;
  static constexpr float kMenuShownX = 0;
  static constexpr float kMenuClosedX = -300;
  static constexpr float kPickerOpenX = 10;
  static constexpr float kPickerClosedX = -350;
  static constexpr float kPopupOpenY = 0;
  static constexpr float kPopupClosedY = 500;
  static constexpr float kSignInShownX = 0;
  static constexpr float kSignInAsideX = 270;

  platform::Ref<platform::ui::Label> hintAlertTxt;
  platform::Ref<platform::ui::Label> retryAlertTxt;
  std::vector<platform::Ref<platform::ui::RectTransform>> HideWhenMenuOpen;
  std::vector<platform::Ref<platform::ui::RectTransform>> ShowWhenMenuOpen;
  platform::Ref<platform::ui::Button> rewardAdButtons;
  platform::Ref<platform::ui::Label> rewardAdText;
  std::string rewardsAdsReadyTxt;
  std::string rewardsAdsNotReadyTxt;
  // Each window sits under a parent that is shown while the window is open or on its way.
  platform::Ref<platform::ui::RectTransform> ColorPickerWindow;
  platform::Ref<platform::ui::RectTransform> ColorPickerConfirmWindow;
  platform::Ref<platform::ui::RectTransform> ColorPickerAlertwindow;
  platform::Ref<platform::Entity> xtraRewardAd;
  platform::Ref<platform::Entity> goldMedal;
  platform::Ref<platform::Entity> silverMedal;
  platform::Ref<platform::Entity> tutorPlay;
  // Found when the component wakes, and only when an alert text is wired.
  platform::Ref<Inkworks::GameManager> gameManager;

  // n, then " heart is " or " hearts are ", then the alert's own text.
  static std::string PriceText(int price, std::string_view text);

  // Bound to the scene's buttons.
  void OpenMenu(bool isOpen);
  void OpenColorPicker(bool isOpen);
  void OpenCloseColorPickerConfirmWindow(bool isOpen, std::string_view textMsg);
  void OpenCloseAlertWindow(bool isOpen);
  void SwitchGPGSButtons(platform::ui::RectTransform* loginBtn,
                         platform::ui::RectTransform* logoutBtn, bool isLogin);
  void OpenInstagram();
  void RateMyApps();
  void OpenOurWebsite();
  void MoreGames();
  void HowToPlay();
  void PlayButtonClickSound();

  void GameManager_GameEnded(bool win, bool firstWin);

 private:
  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

  void UpdateRewardOffers();
  bool ExtraOfferWanted() const;

  platform::Ref<GameplayUIManager> screens_;
  platform::Subscription gameEnded_;
};
