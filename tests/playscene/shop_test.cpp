/*
 * Checks what the player can buy and be rewarded with in the play scene, against a real one-level
 * session. dressScene adds the ink bar, screens and shop windows to the session's world and keeps
 * pointers into them, and play() then finds the shop and sets the heart balance, so a test calls
 * play() before it touches any accessor. A purchase takes two calls, one that asks and one that
 * confirms or cancels. Windows slide over several frames, so tests run frames before they read
 * where a window stands. Results are read from the balance, the save store and the widgets
 * themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "../gameplay/session_fixture.h"
#include "platform/kit/ads.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "playscene/gameplay_ui_manager.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_color_picker_init.h"
#include "scenes/game_top_bar.h"
#include "scenes/play_screens.h"
#include "scenes/shop_window.h"
#include "services/ad_displayer.h"

namespace Inkworks::test {
namespace {

using platform::ui::RectTransform;

// Both given to the shop windows when they are built and raised as the widget's pick, so finding
// it in the save, the swatch or the lines shows that the pick got there.
constexpr platform::Color kPicked{0.2f, 0.7f, 0.3f, 1};
// Enough frames for the slides tested here to come to rest; end positions are compared exactly
// after this many.
constexpr int kSlideFrames = 20;

TEST(PriceTextTest, OneHeartOrNoneIsSaidInTheSingular) {
  const std::tuple<int, const char*> cases[] = {
      {0, "0 heart is needed"}, {1, "1 heart is needed"}, {2, "2 hearts are needed"}};
  for (const auto& [price, expected] : cases) {
    // The price chooses both the noun and the verb, while the last word comes from the caller: 2
    // with "needed" gives "2 hearts are needed".
    EXPECT_EQ(QozAdditionalUtilities::PriceText(price, "needed"), expected);
  }
}

// A whole capacity has no decimal point although it is a float, which is why the tank tests below
// can expect "2 cc" after one purchase.
TEST(PriceTextTest, TheCapacityIsShownInItsShortestForm) {
  EXPECT_EQ(Qoz_ColorPicker_Init::FormatCapacity(1), "1 cc");
  EXPECT_EQ(Qoz_ColorPicker_Init::FormatCapacity(12), "12 cc");
  EXPECT_EQ(Qoz_ColorPicker_Init::FormatCapacity(2.5f), "2.5 cc");
}

// The play scene's own top bar, screens and shop around a one-level session.
class ShopTest : public SessionFixture {
 protected:
  // The order matters: the shop windows are built from the screens, and the screens need the
  // GameManager already on the session entity. PlayScreens holds references, so the addresses kept
  // here outlive the local struct.
  void dressScene(platform::World& world, platform::Entity& session,
                  Qoz_ColorPicker_GameScene& ink) override {
    world.createEntity("Ads").addComponent<AdDisplayer>();
    scenes::AddInkBar(world, ink);
    const scenes::PlayScreens screens =
        scenes::AddPlayScreens(world, *session.getComponent<GameManager>());
    screens_ = &screens.manager;
    hintText_ = &screens.hintAlertText;
    extras_ = &scenes::AddShopWindows(world, kPicked, screens);
  }

  // The ad source is set through a free function rather than on the engine, and a test may end
  // with ads still ready, so it is put back for the next one.
  void TearDown() override { platform::kit::setAdSource(platform::kit::AdSource::None); }

  // Starts level 1 with the given balance. It may be called again within a test, so the shop is
  // looked up anew each time. The default of ten hearts is exactly the price of one tank.
  GameManager& play(int hearts = 10) {
    writeLevels({catAndMouse(1, {-1, 0}, {1, 0})});
    GameManager& manager = startSession(1);
    shop_ = engine.world().findObjectOfType<Qoz_ColorPicker_Init>();
    CoinManager::Instance->SetCoins(hearts);
    return manager;
  }

  // The window itself only slides; its parent is what gets switched on and off, so that is where
  // visibility is read.
  static bool shown(const platform::Ref<RectTransform>& window) {
    return window->transform().parent()->entity().activeSelf();
  }

  int hearts() const { return CoinManager::Instance->Coins(); }
  // Gives -1 when no capacity has been saved, which no real tank can be mistaken for, as the
  // smallest seen here is 1.
  float savedCapacity() {
    return storage.saves().load(Qoz_ColorPicker_GameScene::INK_TANK_KEY, -1.0f);
  }

  QozAdditionalUtilities& extras() { return *extras_; }
  Qoz_ColorPicker_Init& shop() { return *shop_; }

  // None of these are owned. The first three are set by dressScene and the last by play(), and all
  // are null before that.
  GameplayUIManager* screens_ = nullptr;
  platform::ui::Label* hintText_ = nullptr;
  QozAdditionalUtilities* extras_ = nullptr;
  Qoz_ColorPicker_Init* shop_ = nullptr;
};

TEST_F(ShopTest, TheHintAlertStatesItsPriceOnce) {
  play();
  const std::string priced = hintText_->text();
  EXPECT_THAT(priced, ::testing::StartsWith("1 heart is "));
  // Further frames must not add the price to the text a second time.
  engine.runFrames(3);
  EXPECT_EQ(hintText_->text(), priced);
}

TEST_F(ShopTest, AFirstWinEarnsGoldWithoutAHintAndSilverWithOne) {
  struct Case {
    bool win;
    bool firstWin;
    int hintsBought;
    bool gold;
    bool silver;
  };
  // Columns are win, first win, hints bought, gold, silver. Row two is a first win after one hint,
  // which earns silver in place of gold; a repeated win and a loss earn neither.
  const Case cases[] = {{true, true, 0, true, false},
                        {true, true, 1, false, true},
                        {true, false, 0, false, false},
                        {false, false, 0, false, false}};
  for (const Case& c : cases) {
    // Saved before play() so that the count is already there when the session starts.
    storage.saves().save(GameManager::HintUsedKey(1), c.hintsBought);
    play();
    // Each round must begin with both medals off, or one left from the round before could pass for
    // this round's award.
    EXPECT_FALSE(extras().goldMedal->activeSelf());
    EXPECT_FALSE(extras().silverMedal->activeSelf());
    // Raising the event stands in for playing the level to its end.
    GameManager::GameEnded.raise(c.win, c.firstWin);
    EXPECT_EQ(extras().goldMedal->activeSelf(), c.gold) << c.win << c.firstWin << c.hintsBought;
    EXPECT_EQ(extras().silverMedal->activeSelf(), c.silver) << c.win << c.firstWin << c.hintsBought;
  }
}

TEST_F(ShopTest, ATankCostsTenHeartsAndNineOpenTheAlert) {
  play();
  EXPECT_EQ(shop().inkTankCaps->text(), "1 cc");
  // Nine must come first, as both rounds share one session: the failed purchase leaves the
  // capacity at 1 and nothing saved, and the second round then buys from that state.
  for (int balance : {9, 10}) {
    CoinManager::Instance->SetCoins(balance);
    // Closes the alert that the round with nine hearts leaves open, so that the second round does
    // not see it.
    extras().OpenCloseAlertWindow(false);
    extras().OpenColorPicker(true);
    // This only asks the question; hearts are spent in ConfirmColorModifier.
    shop().BuyInkTank();
    engine.runFrames(kSlideFrames);
    ASSERT_TRUE(shown(extras().ColorPickerConfirmWindow));
    shop().ConfirmColorModifier();
    engine.runFrames(kSlideFrames);
    const bool bought = balance >= 10;
    EXPECT_EQ(hearts(), bought ? 0 : balance);
    // With ten hearts the balance goes to 10 - 10 = 0 and the capacity to 1 + 1 = 2. With nine,
    // nothing is written and the default of -1 comes back.
    EXPECT_FLOAT_EQ(savedCapacity(), bought ? 2.0f : -1.0f);
    EXPECT_EQ(shop().inkTankCaps->text(), bought ? "2 cc" : "1 cc");
    EXPECT_EQ(shown(extras().ColorPickerAlertwindow), !bought) << balance;
    // The confirm window and the picker close whether or not the purchase went through; only the
    // alert depends on the balance.
    EXPECT_FALSE(shown(extras().ColorPickerConfirmWindow));
    EXPECT_FALSE(shown(extras().ColorPickerWindow));
  }
}

// The purchase adds to the ink left and does not fill the tank: 0.4 + 1 = 1.4, while the meter's
// maximum goes from 1 to 2.
TEST_F(ShopTest, ATankBoughtMidLevelAddsOneUnitOnTopOfWhatIsLeft) {
  play(20);
  ink().SetInkTank(0.4f);
  auto& animator = *ink().inkNumber->entity().getComponent<platform::ui::Animator>();
  shop().BuyInkTank();
  shop().ConfirmColorModifier();
  EXPECT_FLOAT_EQ(ink().InkTank(), 1.4f);
  EXPECT_FLOAT_EQ(ink().inkMeter->maxValue(), 2.0f);
  EXPECT_EQ(animator.currentState(), "HeartIncrease");
  EXPECT_TRUE(animator.playing());
}

// No frame is run after confirming, so the save, the swatch and the line colours must all be
// updated within the call itself.
TEST_F(ShopTest, ABoughtColourIsOnTheSwatchAndTheLinesAtOnce) {
  GameManager& manager = play(1);
  shop().colorPickerWidget->colorChanged().raise(kPicked);
  shop().OpenUseColorConfirmation();
  shop().ConfirmColorModifier();
  EXPECT_EQ(hearts(), 0);
  EXPECT_EQ(storage.saves().tryLoad<platform::Color>(Qoz_ColorPicker_GameScene::PEN_COLOR_KEY),
            kPicked);
  EXPECT_EQ(ink().inkColor->color(), kPicked);
  // The manager's colour and its material's colour are separate values, so each is checked.
  EXPECT_EQ(manager.lineColor, kPicked);
  EXPECT_EQ(manager.lineMaterial->color, kPicked);
}

TEST_F(ShopTest, CancellingSpendsAndSavesNothing) {
  // Ten hearts would pay for either purchase, so an unchanged balance is due to cancelling and not
  // to a lack of funds.
  GameManager& manager = play(10);
  const platform::Color pen = manager.lineColor;
  extras().OpenColorPicker(true);
  shop().colorPickerWidget->colorChanged().raise(kPicked);
  // Pointers to members let both questions go through the same ask and cancel steps.
  for (auto open :
       {&Qoz_ColorPicker_Init::BuyInkTank, &Qoz_ColorPicker_Init::OpenUseColorConfirmation}) {
    (shop().*open)();
    shop().CancelColorModifier();
  }
  engine.runFrames(kSlideFrames);
  EXPECT_EQ(hearts(), 10);
  EXPECT_FALSE(storage.saves().keyExists(Qoz_ColorPicker_GameScene::PEN_COLOR_KEY));
  EXPECT_FALSE(storage.saves().keyExists(Qoz_ColorPicker_GameScene::INK_TANK_KEY));
  EXPECT_EQ(manager.lineColor, pen);
  EXPECT_FALSE(shown(extras().ColorPickerConfirmWindow));
  EXPECT_FALSE(shown(extras().ColorPickerWindow));
}

TEST_F(ShopTest, TheConfirmWindowOpenedTwiceAsksTheLatestQuestionInPlace) {
  play();
  shop().BuyInkTank();
  engine.runFrames(kSlideFrames);
  // Asked while the first question is still open, without cancelling it.
  shop().OpenUseColorConfirmation();
  engine.runFrames(kSlideFrames);
  RectTransform& window = *extras().ColorPickerConfirmWindow;
  auto* question = window.entity().getComponentInChildren<platform::ui::Label>(true);
  EXPECT_EQ(question->text(), Qoz_ColorPicker_Init::kBuyColorQuestion);
  EXPECT_TRUE(shown(extras().ColorPickerConfirmWindow));
  // The second opening must leave the window at its open position, not move it on from there.
  EXPECT_FLOAT_EQ(window.anchoredPosition().y, QozAdditionalUtilities::kPopupOpenY);
}

TEST_F(ShopTest, AClosingWindowKeepsItsParentShownUntilItHasSlidOut) {
  play();
  const platform::Ref<RectTransform>& window = extras().ColorPickerWindow;
  extras().OpenColorPicker(true);
  engine.runFrames(kSlideFrames);
  ASSERT_TRUE(shown(window));
  EXPECT_FLOAT_EQ(window->anchoredPosition().x, QozAdditionalUtilities::kPickerOpenX);
  extras().OpenColorPicker(false);
  // Stops partway through the slide: the window has already moved left of its open position, yet
  // its parent must still be on, or the slide would not be seen.
  engine.runFrames(5);
  EXPECT_TRUE(shown(window));
  EXPECT_LT(window->anchoredPosition().x, QozAdditionalUtilities::kPickerOpenX);
  engine.runFrames(kSlideFrames);
  EXPECT_FALSE(shown(window));
  EXPECT_FLOAT_EQ(window->anchoredPosition().x, QozAdditionalUtilities::kPickerClosedX);
}

TEST_F(ShopTest, TheRewardButtonFollowsAdReadinessWithinAFrame) {
  play();
  platform::Entity& holder = platform::ui::createCanvas(engine.world(), "Rewards");
  auto& button = platform::ui::createButton(holder, "Reward", {}, {.text = "?"});
  // The test's own button and texts take the place of the scene's, so the expected words are known
  // here.
  extras().rewardAdButtons = button;
  extras().rewardAdText = *button.entity().getComponentInChildren<platform::ui::Label>();
  extras().rewardsAdsReadyTxt = "Watch";
  extras().rewardsAdsNotReadyTxt = "Later";
  // Covers the change in both directions, with a single frame allowed for each.
  for (bool ready : {false, true, false}) {
    platform::kit::setAdSource(ready ? platform::kit::AdSource::InstantWatched
                                     : platform::kit::AdSource::None);
    engine.runFrame();
    EXPECT_EQ(button.interactable(), ready);
    EXPECT_EQ(extras().rewardAdText->text(), ready ? "Watch" : "Later");
  }
}

// The two groups move along different axes: what the menu hides goes along y and returns to 0,
// while the menu itself moves along x between its shown and closed places.
TEST_F(ShopTest, TheMenuAndTheSignInGroupsSlideToTheirPlaces) {
  play();
  platform::Entity& holder = platform::ui::createCanvas(engine.world(), "Menu");
  auto element = [&holder](const char* name) {
    return platform::ui::createElement(holder, name, {}).getComponent<RectTransform>();
  };
  RectTransform* hidden = element("Hidden");
  RectTransform* menu = element("Menu");
  extras().HideWhenMenuOpen = {hidden};
  extras().ShowWhenMenuOpen = {menu};
  extras().OpenMenu(true);
  engine.runFrames(kSlideFrames);
  EXPECT_EQ(hidden->anchoredPosition().y, QozAdditionalUtilities::kMenuHiddenY);
  EXPECT_EQ(menu->anchoredPosition().x, QozAdditionalUtilities::kMenuShownX);
  extras().OpenMenu(false);
  engine.runFrames(kSlideFrames);
  EXPECT_EQ(hidden->anchoredPosition().y, 0);
  EXPECT_EQ(menu->anchoredPosition().x, QozAdditionalUtilities::kMenuClosedX);

  RectTransform* login = element("Login");
  RectTransform* logout = element("Logout");
  // Exactly one button rests at 0 and the other at kSignInAsideX; the second pass makes them trade
  // places.
  for (bool isLogin : {true, false}) {
    extras().SwitchGPGSButtons(login, logout, isLogin);
    engine.runFrames(kSlideFrames);
    EXPECT_EQ(login->anchoredPosition().x, isLogin ? 0 : QozAdditionalUtilities::kSignInAsideX);
    EXPECT_EQ(logout->anchoredPosition().x, isLogin ? QozAdditionalUtilities::kSignInAsideX : 0);
  }
}

TEST_F(ShopTest, TheExtraOfferFollowsTheAdsAfterAWinUntilOnePaysOut) {
  GameManager& manager = play();
  platform::kit::setAdSource(platform::kit::AdSource::InstantWatched);
  engine.runFrame();
  EXPECT_FALSE(extras().xtraRewardAd->activeSelf()) << "shown before a win";
  // The offer needs both a win and a ready ad. The ad has been ready since the start, so only this
  // flag can bring the offer up.
  manager.win = true;
  engine.runFrame();
  EXPECT_TRUE(extras().xtraRewardAd->activeSelf());
  platform::kit::setAdSource(platform::kit::AdSource::None);
  engine.runFrame();
  EXPECT_FALSE(extras().xtraRewardAd->activeSelf());
  platform::kit::setAdSource(platform::kit::AdSource::InstantWatched);
  engine.runFrame();
  ASSERT_TRUE(extras().xtraRewardAd->activeSelf());
  // Pressing the offer shows the ad, which pays out at once on the desktop stand-in.
  extras().xtraRewardAd->getComponent<platform::ui::Button>()->onClick().invoke();
  ASSERT_TRUE(screens_->HasWatchedAd());
  // The win still stands and ads are still ready, so the offer can only be gone because the ad has
  // been watched.
  engine.runFrames(3);
  EXPECT_FALSE(extras().xtraRewardAd->activeSelf());
}

}  // namespace
}  // namespace Inkworks::test
