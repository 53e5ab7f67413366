/*
 * Does several small interface jobs from one component, and the wired fields decide which of them
 * an instance takes on: alert prices, medals, rewarded-ad offers, and sliding menus and windows.
 * awake finds the objects these jobs need, start writes the prices once, and lateUpdate refreshes
 * the offers each frame. Windows slide by tween, and a closing window's parent stays active until
 * the slide has ended. The link and click-sound methods pass straight on to Utilities.
 */
#include "playscene/qoz_additional_utilities.h"

#include "gameplay/game_manager.h"
#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"
#include "playerdata/utilities.h"
#include "playscene/gameplay_ui_manager.h"
#include "services/ad_displayer.h"

using Inkworks::AdDisplayer;
using Inkworks::GameManager;
using platform::Entity;
using platform::Ref;
using platform::ui::moveAnchorX;
using platform::ui::moveAnchorY;
using platform::ui::RectTransform;

namespace {

constexpr float kSlide = QozAdditionalUtilities::kSlideTime;

void setShown(const Ref<Entity>& entity, bool shown) {
  if (entity) {
    entity->setActive(shown);
  }
}

// The entity a window is shown and hidden with.
Entity* parentOf(RectTransform& window) {
  platform::Transform* parent = window.transform().parent();
  return parent ? &parent->entity() : nullptr;
}

void showParent(RectTransform& window) {
  if (Entity* parent = parentOf(window)) {
    parent->setActive(true);
  }
}

// Hides the parent once the window has slid out; a window destroyed on the way hides nothing.
std::function<void()> hideParentAfter(RectTransform& window) {
  Ref<RectTransform> slid(window);
  return [slid] {
    if (RectTransform* alive = slid.get()) {
      if (Entity* parent = parentOf(*alive)) {
        parent->setActive(false);
      }
    }
  };
}

// A popup that slides down into place and back up out of sight.
void slidePopup(RectTransform& window, bool isOpen) {
  if (isOpen) {
    // The parent goes on before the slide starts, so the window is visible on its way in.
    showParent(window);
    moveAnchorY(window, QozAdditionalUtilities::kPopupOpenY, kSlide, true);
  } else {
    // The parent is switched off only by the completion callback; doing it here would hide the
    // window before it had moved.
    moveAnchorY(window, QozAdditionalUtilities::kPopupClosedY, kSlide, false,
                hideParentAfter(window));
  }
}

bool rewardedAdReady() {
  return AdDisplayer::Instance && AdDisplayer::Instance->CanShowRewardedAd();
}

}  // namespace

std::string QozAdditionalUtilities::PriceText(int price, std::string_view text) {
  // The text is the end of the sentence: "needed" gives "1 heart is needed" or "3 hearts are
  // needed". A price of 0 takes the singular too.
  return std::to_string(price) + (price < 2 ? " heart is " : " hearts are ") + std::string(text);
}

void QozAdditionalUtilities::awake() {
  if (hintAlertTxt || retryAlertTxt) {
    gameManager = world().findObjectOfType<GameManager>();
  }
  if (xtraRewardAd) {
    screens_ = world().findObjectOfType<GameplayUIManager>();
  }
  // Only an instance with a medal listens for the end of the game. Both medals start hidden, and
  // GameManager_GameEnded shows at most one per event.
  if (goldMedal || silverMedal) {
    gameEnded_ = GameManager::GameEnded.subscribe(
        [this](bool win, bool firstWin) { GameManager_GameEnded(win, firstWin); });
    setShown(goldMedal, false);
    setShown(silverMedal, false);
  }
}

void QozAdditionalUtilities::start() {
  if (!gameManager) {
    return;
  }
  if (hintAlertTxt) {
    // The label's own text becomes the end of the new one, so this must run once per label; a
    // second run would put another price in front of the first.
    hintAlertTxt->setText(PriceText(gameManager->heartsPerHint, hintAlertTxt->text()));
  }
  if (retryAlertTxt) {
    retryAlertTxt->setText(PriceText(gameManager->heartsPerRetry, retryAlertTxt->text()));
  }
}

void QozAdditionalUtilities::lateUpdate() {
  UpdateRewardOffers();
}

void QozAdditionalUtilities::onDestroy() {
  // Held from awake until destruction, unlike GameplayUIManager's subscription, which ends on
  // disable. The callback holds a bare pointer to this component, so it must be dropped here at
  // the latest.
  gameEnded_.reset();
}

void QozAdditionalUtilities::UpdateRewardOffers() {
  if (rewardAdButtons && rewardAdText) {
    // Read once so that the button and its text agree within the frame.
    const bool ready = rewardedAdReady();
    rewardAdButtons->setInteractable(ready);
    rewardAdText->setText(ready ? rewardsAdsReadyTxt : rewardsAdsNotReadyTxt);
  }
  // Before a win the offer is left as the scene set it.
  if (xtraRewardAd && gameManager && gameManager->win && !gameManager->gameOver) {
    xtraRewardAd->setActive(ExtraOfferWanted());
  }
}

bool QozAdditionalUtilities::ExtraOfferWanted() const {
  const bool watched = screens_ && screens_->HasWatchedAd();
  // rewardedAdReady comes first because it also proves that the instance used next exists. Without
  // a GameplayUIManager the ad counts as not watched.
  return rewardedAdReady() && AdDisplayer::Instance->useRewardedAds && !watched;
}

void QozAdditionalUtilities::GameManager_GameEnded(bool win, bool firstWin) {
  if (!(win && firstWin)) {
    return;
  }
  // Uses the same split as GameplayUIManager::WinReward: gold goes with the triple reward, silver
  // with the double one. A level without a stored hint count loads 0 and earns gold.
  const int hintsBought = platform::Storage::current().saves().load(
      GameManager::HintUsedKey(GameManager::LevelLoaded()), 0);
  setShown(hintsBought <= 0 ? goldMedal : silverMedal, true);
}

void QozAdditionalUtilities::OpenMenu(bool isOpen) {
  for (const Ref<RectTransform>& element : HideWhenMenuOpen) {
    if (element) {
      // Closing returns these elements to anchor Y 0, so they must be laid out there or they would
      // end up displaced. They move vertically, while the menu's own parts below move
      // horizontally.
      moveAnchorY(*element, isOpen ? kMenuHiddenY : 0, kSlide, !isOpen);
    }
  }
  for (const Ref<RectTransform>& element : ShowWhenMenuOpen) {
    if (element) {
      moveAnchorX(*element, isOpen ? kMenuShownX : kMenuClosedX, kSlide, true);
    }
  }
}

void QozAdditionalUtilities::OpenColorPicker(bool isOpen) {
  if (!ColorPickerWindow) {
    return;
  }
  RectTransform& window = *ColorPickerWindow;
  if (isOpen) {
    showParent(window);
    moveAnchorX(window, kPickerOpenX, kSlide, true);
  } else {
    // Same order as slidePopup, but sideways: the parent is hidden only after the slide out.
    moveAnchorX(window, kPickerClosedX, kSlide, false, hideParentAfter(window));
  }
}

void QozAdditionalUtilities::OpenCloseColorPickerConfirmWindow(bool isOpen,
                                                               std::string_view textMsg) {
  if (!ColorPickerConfirmWindow) {
    return;
  }
  // The question is replaced only on opening and before the window is shown, so it stays readable
  // while sliding out; textMsg is ignored on closing.
  if (isOpen) {
    if (auto* question =
            ColorPickerConfirmWindow->entity().getComponentInChildren<platform::ui::Label>(true)) {
      question->setText(std::string(textMsg));
    }
  }
  slidePopup(*ColorPickerConfirmWindow, isOpen);
}

void QozAdditionalUtilities::OpenCloseAlertWindow(bool isOpen) {
  if (ColorPickerAlertwindow) {
    slidePopup(*ColorPickerAlertwindow, isOpen);
  }
}

void QozAdditionalUtilities::SwitchGPGSButtons(RectTransform* loginBtn, RectTransform* logoutBtn,
                                               bool isLogin) {
  // The group that is not needed waits aside; the shown one lands where it was placed.
  if (loginBtn) {
    // isLogin true brings the login button in and sends the logout button aside; false does the
    // reverse. Either button may be null and is then skipped.
    moveAnchorX(*loginBtn, isLogin ? kSignInShownX : kSignInAsideX, kSlide, !isLogin);
  }
  if (logoutBtn) {
    moveAnchorX(*logoutBtn, isLogin ? kSignInAsideX : kSignInShownX, kSlide, isLogin);
  }
}

void QozAdditionalUtilities::OpenInstagram() {
  Inkworks::Utilities::OpenInstagramPage();
}

void QozAdditionalUtilities::RateMyApps() {
  Inkworks::Utilities::RateApp();
}

void QozAdditionalUtilities::OpenOurWebsite() {
  Inkworks::Utilities::OpenWebPage();
}

void QozAdditionalUtilities::MoreGames() {
  Inkworks::Utilities::ShowMoreGames();
}

void QozAdditionalUtilities::HowToPlay() {
  setShown(tutorPlay, true);
}

void QozAdditionalUtilities::PlayButtonClickSound() {
  Inkworks::Utilities::ButtonClickSound();
}
