/*
 * Checks how the sign-in screen follows the game service: which of its two groups stands at x 0,
 * what it logs, and when it reports the saved high score and hearts. SignInScreen builds a
 * complete run with a helper, a driver and the two groups, with the desktop's answer set through
 * an environment variable. Tests prepare the save store, run a number of frames, and then read the
 * group positions and the captured log. The helper tests at the end reuse the same screen for the
 * login attempt counter and the shared instance.
 */
#include "services/qoz_game_service_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../platform/kit/env_guard.h"
#include "../platform/ui/ui_fixture.h"
#include "platform/core/log.h"
#include "platform/kit/game_service.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/rect_transform.h"
#include "playerdata/score_manager.h"
#include "playscene/gameplay_ui_manager.h"
#include "services/qoz_gpgs_helper.h"

namespace {

using platform::ui::RectTransform;

// At 60 frames a second the 0.25 s slide takes 15 frames, so 20 leaves five to spare. In the same
// way 27 and 36 lie on either side of the 30 frames that make half a second.
constexpr int kSlideFrames = 20;         // past the 0.25 s slide
constexpr int kBeforeReportFrames = 27;  // 0.45 s: the reports are not due yet
constexpr int kReportFrames = 36;        // 0.6 s: they are
constexpr int kSignInFrames = 30;        // past the desktop's sign-in

// These match the defaults in Saved, 120 and 7, so a test that saves other positive values would
// need other lines.
constexpr std::string_view kHighScoreReport = "120 reported to High Score";
constexpr std::string_view kMostHeartReport = "7 reported to Most Heart";

// Where the two groups stand: the login group's x, then the logout group's.
struct Groups {
  float login;
  float logout;
  bool operator==(const Groups&) const = default;
};
// The two states mirror each other, and groups are compared with exact equality, so a slide has to
// end on precisely 0 and 270 rather than near them.
constexpr Groups kSignedIn{0, 270};
constexpr Groups kSignedOut{270, 0};

// GoogleTest finds this operator when an expectation fails and prints the two positions instead of
// raw bytes.
[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const Groups& groups) {
  return out << "{login " << groups.login << ", logout " << groups.logout << "}";
}

struct Saved {
  std::int64_t highScore = 120;
  std::int64_t heartsWon = 7;
};

// A screen with the sign-in controls in a run of its own: the helper, the driver and its two
// groups, each placed halfway so that every slide shows. `answer` is how the desktop's sign-in
// answers (INKWORKS_SIGN_IN: "on" starts signed in, "off" signed out, "fail" fails).
class SignInScreen {
 public:
  // Everything is in place before a frame runs: the saves are written first and the driver gets
  // both groups, so the components find them when they start. Tests can still change the saves
  // between construction and the first run.
  explicit SignInScreen(const char* answer, Saved saved = {})
      : answer_("INKWORKS_SIGN_IN", answer) {
    saves().save(Inkworks::ScoreManager::HIGHSCORE, saved.highScore);
    saves().save(GameplayUIManager::HEARTS_WON_KEY, saved.heartsWon);
    platform::World& world = fixture_.world();
    world.createEntity("GPGSHelper").addComponent<Qoz_GPGS_Helper>();
    platform::Entity& canvas = platform::ui::createCanvas(world, "SignIn");
    login_ = platform::ui::createElement(canvas, "Login", {.position = {135, 0}})
                 .getComponent<RectTransform>();
    logout_ = platform::ui::createElement(canvas, "Logout", {.position = {135, 0}})
                  .getComponent<RectTransform>();
    driver_ = &canvas.addComponent<Qoz_GameServiceDriver>();
    driver_->GPGSLoginGroup = login_;
    driver_->GPGSLogoutGroup = logout_;
  }

  static platform::SaveStore& saves() { return platform::Storage::current().saves(); }
  Groups groups() const { return {login_->anchoredPosition().x, logout_->anchoredPosition().x}; }
  void run(int frames) { fixture_.engine().runFrames(frames); }
  Qoz_GameServiceDriver& driver() { return *driver_; }
  const std::string& log() const { return lines_.text(); }
  // Resumes one character past each hit, so the same text on several log lines is counted once for
  // each.
  size_t count(std::string_view line) const {
    size_t found = 0;
    for (size_t at = log().find(line); at != std::string::npos; at = log().find(line, at + 1)) {
      ++found;
    }
    return found;
  }

 private:
  // Members are built in this order, so both environment variables are set before the fixture
  // exists. Destruction runs in reverse, so they also outlast it.
  platform::test::EnvGuard name_{"INKWORKS_PLAYER_NAME", "Ann"};
  platform::test::EnvGuard answer_;
  platform::test::UiFixture fixture_;
  platform::log::Capture lines_;
  RectTransform* login_ = nullptr;
  RectTransform* logout_ = nullptr;
  Qoz_GameServiceDriver* driver_ = nullptr;
};

// A value is reported only when it is above zero and the player is signed in. With {0, 7} only the
// hearts go out, with {-5, 0} nothing does, and signed out even 120 and 7 stay unreported.
TEST(GameServiceDriverTest, TheScreenOpensOnTheKitsStateAndReportsHalfASecondAfter) {
  const struct {
    const char* answer;
    Saved saved;
    Groups groups;
    std::string_view line;
    bool highScore;
    bool mostHeart;
  } cases[] = {
      {"on", {120, 0}, kSignedIn, "GPGS Login Success", true, false},
      {"on", {0, 7}, kSignedIn, "GPGS Login Success", false, true},
      {"on", {-5, 0}, kSignedIn, "GPGS Login Success", false, false},
      {"off", {120, 7}, kSignedOut, "GPGS Login Failure", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + ", high score " + std::to_string(c.saved.highScore) +
                 ", hearts won " + std::to_string(c.saved.heartsWon));
    SignInScreen screen(c.answer, c.saved);
    screen.run(kBeforeReportFrames);
    EXPECT_EQ(screen.groups(), c.groups);
    EXPECT_EQ(screen.count(c.line), 1u);
    EXPECT_EQ(screen.count("reported to"), 0u) << "not before half a second";
    screen.run(kReportFrames - kBeforeReportFrames);
    EXPECT_EQ(screen.count(kHighScoreReport), c.highScore ? 1u : 0u);
    EXPECT_EQ(screen.count(kMostHeartReport), c.mostHeart ? 1u : 0u);
    // The total guards against reports beyond the two known lines: {120, 0} must give 1 + 0 = 1
    // line in all.
    EXPECT_EQ(screen.count("reported to"), size_t{c.highScore} + size_t{c.mostHeart});
  }
}

// Both reports fall due together, so the order is read from their positions in the log.
TEST(GameServiceDriverTest, MostHeartIsReportedBeforeHighScore) {
  SignInScreen screen("on");
  screen.run(kReportFrames);
  const size_t hearts = screen.log().find(kMostHeartReport);
  const size_t score = screen.log().find(kHighScoreReport);
  ASSERT_NE(hearts, std::string::npos);
  ASSERT_NE(score, std::string::npos);
  EXPECT_LT(hearts, score);
}

TEST(GameServiceDriverTest, SignInMovesTheGroupsOnlyWhenTheKitAnswers) {
  const struct {
    const char* answer;
    Groups after;
    std::string_view line;
    size_t reports;
  } cases[] = {{"off", kSignedIn, "GPGS Login Success", 2},
               {"fail", kSignedOut, "GPGS Login Failure", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    SignInScreen screen(c.answer);
    // Saved as false so that the true read after GPGSSignIn can only come from that call.
    SignInScreen::saves().save(Qoz_GPGS_Helper::Is_GPGS_Login, false);
    screen.run(kSlideFrames);
    ASSERT_EQ(screen.groups(), kSignedOut);

    screen.driver().GPGSSignIn();
    EXPECT_TRUE(SignInScreen::saves().load(Qoz_GPGS_Helper::Is_GPGS_Login, false));
    // Two frames are too few for the desktop's answer, so a group that moved here would have moved
    // on the request alone.
    screen.run(2);
    EXPECT_EQ(screen.groups(), kSignedOut) << "the kit has not answered yet";
    screen.run(kSignInFrames + kReportFrames);
    EXPECT_EQ(screen.groups(), c.after);
    // A failed sign-in logs its failure twice, once when the screen opens signed out and once for
    // the attempt. In the other case only the success line is counted, and it comes once.
    EXPECT_EQ(screen.count(c.line), c.answer == std::string_view("fail") ? 2u : 1u);
    EXPECT_EQ(screen.count("reported to"), c.reports);
  }
}

TEST(GameServiceDriverTest, SignInWhileSignedInSavesTheChoiceAndAsksNothing) {
  SignInScreen screen("on");
  screen.run(kReportFrames);
  // The saved choice is turned off behind the driver's back while the kit stays signed in, which
  // shows that the call stores true again without a new sign-in.
  SignInScreen::saves().save(Qoz_GPGS_Helper::Is_GPGS_Login, false);
  screen.driver().GPGSSignIn();
  screen.run(kSignInFrames + kReportFrames);
  EXPECT_TRUE(SignInScreen::saves().load(Qoz_GPGS_Helper::Is_GPGS_Login, false));
  EXPECT_EQ(screen.count("GPGS Login Success"), 1u) << "no sign-in was asked for";
  EXPECT_EQ(screen.groups(), kSignedIn);
}

TEST(GameServiceDriverTest, SignOutSwitchesTheGroupsWithoutWaitingForTheKit) {
  SignInScreen screen("on");
  screen.run(kReportFrames);
  screen.driver().GPGSSignOut();
  EXPECT_FALSE(platform::kit::isSignedIn());
  // The fallback is true, so reading false proves that the sign-out stored the choice.
  EXPECT_FALSE(SignInScreen::saves().load(Qoz_GPGS_Helper::Is_GPGS_Login, true));
  screen.run(kSlideFrames);
  EXPECT_EQ(screen.groups(), kSignedOut);
  EXPECT_EQ(screen.count("GPGS Login Failure"), 0u) << "the sign-out writes no failure";
}

TEST(GameServiceDriverTest, ADestroyedScreenHearsNoMoreSignIns) {
  SignInScreen screen("off");
  screen.run(kSlideFrames);
  screen.driver().GPGSSignIn();
  // The screen goes away between the request and the answer. The kit still completes the sign-in,
  // but the destroyed driver must not log it or report anything.
  screen.driver().entity().world().destroy(screen.driver().entity());
  screen.run(kSignInFrames + kReportFrames);
  EXPECT_TRUE(platform::kit::isSignedIn());
  EXPECT_EQ(screen.count("GPGS Login Success"), 0u);
}

// ResetLoginAttempt clears the counter from three upwards, and only while signed out: 2 stays 2, 3
// and 8 become 0, and 3 stays 3 when signed in. It is called before a frame has run, so the
// instance is already set once the component is added.
TEST(GpgsHelperTest, TheAttemptCounterGoesBackToZeroFromThreeWhileSignedOut) {
  const struct {
    const char* answer;
    int attempts;
    int after;
  } cases[] = {{"off", 2, 2}, {"off", 3, 0}, {"off", 8, 0}, {"on", 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + ", " + std::to_string(c.attempts) + " attempts");
    SignInScreen screen(c.answer);
    SignInScreen::saves().save(Qoz_GPGS_Helper::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, c.attempts);
    Qoz_GPGS_Helper::Instance->ResetLoginAttempt();
    // The fallback of -1 cannot be confused with a counter that was reset to 0.
    EXPECT_EQ(SignInScreen::saves().load(Qoz_GPGS_Helper::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, -1),
              c.after);
  }
}

TEST(GpgsHelperTest, AStartingHelperResetsTheCounterOnlyWhenThePlayerChoseToSignIn) {
  for (const bool chose : {true, false}) {
    SCOPED_TRACE(chose ? "chose sign-in" : "chose sign-out");
    SignInScreen screen("off");
    // Both values are written after the helper is added but before the first frame, because it
    // looks at them when it starts.
    SignInScreen::saves().save(Qoz_GPGS_Helper::Is_GPGS_Login, chose);
    SignInScreen::saves().save(Qoz_GPGS_Helper::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 3);
    screen.run(1);
    EXPECT_EQ(SignInScreen::saves().load(Qoz_GPGS_Helper::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, -1),
              chose ? 0 : 3);
  }
}

TEST(GpgsHelperTest, TheFirstHelperInitialisesTheKitAndKeepsTheInstance) {
  SignInScreen screen("on");
  const platform::Ref<Qoz_GPGS_Helper> first = Qoz_GPGS_Helper::Instance;
  ASSERT_TRUE(first);
  EXPECT_TRUE(platform::kit::isGameServiceInitialised());
  EXPECT_TRUE(first->GPGS_Initialize());
  EXPECT_TRUE(first->CheckGPGSLoginStatus()) << "a fresh install reads true";
  // A second helper must not displace the first; the instance is compared by address.
  screen.driver().entity().world().createEntity("Second").addComponent<Qoz_GPGS_Helper>();
  EXPECT_EQ(Qoz_GPGS_Helper::Instance.get(), first.get());
}

}  // namespace
