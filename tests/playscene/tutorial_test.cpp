/*
 * Checks the welcome, the tutorial offer and the in-level overlay, which are tied together by two
 * saved flags. The base fixture registers a menu scene and a bare game scene with a real engine
 * over temporary folders; a test saves flags, starts the menu and presses buttons by name. The
 * derived fixture builds a small overlay by hand in the same engine and taps through it. Flags
 * have to be saved before the scene or overlay runs its first frame, as that is when they take
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "gameplay/game_manager.h"
#include "menu/level_scroller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_baut_first_play.h"
#include "playscene/qoz_baut_in_game_tutor_obj.h"
#include "playscene/qoz_baut_in_game_tutor_play.h"
#include "playscene/qoz_baut_tutor_play.h"
#include "scenes/first_play_screens.h"

namespace {

using platform::Entity;
namespace ui = platform::ui;

constexpr std::string_view kFirstPlay = Qoz_BAUT_FirstPlay::FIRST_PLAY_KEY;
constexpr std::string_view kDoTutor = Qoz_BAUT_TutorPlay::DO_TUTOR_KEY;

// The first component of its kind in the scene, shown or hidden.
template <class T>
T& anywhere(platform::World& world) {
  for (const auto& entity : world.entities()) {
    if (T* found = entity->getComponent<T>()) {
      return *found;
    }
  }
  // The function returns a reference and has no empty result to give, so a missing component ends
  // the test here.
  throw std::runtime_error("not in the scene");
}

// Presses the button of that name under `root` as the player would: its bound operations run.
void click(Entity& root, std::string_view name) {
  for (ui::Button* button : root.getComponentsInChildren<ui::Button>(true)) {
    if (button->entity().name() == name) {
      button->onClick().invoke();
      return;
    }
  }
  // FAIL records the failure and returns from this function only; the calling test carries on with
  // its next line.
  FAIL() << "no button " << name;
}

class TutorialFlagsTest : public ::testing::Test {
 protected:
  TutorialFlagsTest() {
    engine.registerScene("FirstScene", [](platform::World& world) {
      Entity& offer = scenes::AddFirstPlayScreens(world);
      // The extras panel of the scene, whose how-to-play shows the offer again.
      world.createEntity("Extras").addComponent<QozAdditionalUtilities>().tutorPlay = offer;
    });
    // An empty scene is enough: it gives the tutorial button somewhere to go, and the test reads
    // only the scene's name.
    engine.registerScene("GameScene",
                         [](platform::World& world) { world.createEntity("PlayScene"); });
  }

  // Starts the menu scene afresh; the flags saved are the player's so far.
  void startMenu() {
    // Each load builds the scene again, so both pointers are fetched afresh below, and those from
    // an earlier start must not be used. The frame lets the components act on the saved flags
    // first.
    engine.loadSceneNow("FirstScene");
    engine.runFrame();
    firstPlay = &anywhere<Qoz_BAUT_FirstPlay>(engine.world()).entity();
    offer = &anywhere<Qoz_BAUT_TutorPlay>(engine.world()).entity();
  }
  // A flag never saved reads as true, so a false result proves that the game wrote it.
  bool saved(std::string_view key) { return storage.saves().load(key, true); }

  // The folders are declared before the storage because it is built from their paths, and members
  // are destroyed in reverse, so the folders also outlast it.
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  platform::log::Capture quiet;
  Entity* firstPlay = nullptr;
  Entity* offer = nullptr;
};

TEST_F(TutorialFlagsTest, TheFirstStartKeepsTheWelcomeUpAndItsCloseButtonBringsTheOffer) {
  startMenu();
  EXPECT_TRUE(firstPlay->activeSelf());
  EXPECT_FALSE(offer->activeSelf());
  // The flag is already cleared while the welcome is still up, so the welcome will not return even
  // if the player never presses Close.
  EXPECT_FALSE(saved(kFirstPlay)) << "shown once";
  click(*firstPlay, "Close");
  EXPECT_FALSE(firstPlay->activeSelf());
  EXPECT_TRUE(offer->activeSelf());
}

TEST_F(TutorialFlagsTest, LaterStartsSkipTheWelcomeAndOfferOnlyAPendingTutorial) {
  // The welcome takes precedence: with both flags true only the welcome shows, and the offer waits
  // for its Close button. With firstPlay false, doTutor alone decides.
  const struct {
    bool firstPlay;
    bool doTutor;
    bool welcomeShown;
    bool offerShown;
  } cases[] = {
      {false, true, false, true},
      {false, false, false, false},
      {true, false, true, false},
      {true, true, true, false},
  };
  for (const auto& c : cases) {
    // Both flags are written in every round, since showing the welcome clears the first one.
    storage.saves().save(kFirstPlay, c.firstPlay);
    storage.saves().save(kDoTutor, c.doTutor);
    startMenu();
    EXPECT_EQ(firstPlay->activeSelf(), c.welcomeShown) << c.firstPlay << c.doTutor;
    EXPECT_EQ(offer->activeSelf(), c.offerShown) << c.firstPlay << c.doTutor;
  }
}

TEST_F(TutorialFlagsTest, DismissingMarksTheTutorialDoneUntilHowToPlayArmsItAgain) {
  // Skips the welcome, so that the offer is up as soon as the menu starts.
  storage.saves().save(kFirstPlay, false);
  startMenu();
  click(*offer, "CloseMe");
  EXPECT_FALSE(saved(kDoTutor));
  EXPECT_FALSE(offer->activeSelf());

  startMenu();
  EXPECT_FALSE(offer->activeSelf()) << "a dismissed offer stays away";
  anywhere<QozAdditionalUtilities>(engine.world()).HowToPlay();
  EXPECT_TRUE(offer->activeSelf());

  // Values other than 1 in both places, so that the checks below show the button setting each of
  // them to the first level.
  Inkworks::GameManager::SetLevelLoaded(14);
  Inkworks::LevelScroller::levelSnapped = 13;
  click(*offer, "PlayTutor");
  // Dismissing had saved false. The flag must be true again by now, because the in-level overlay
  // hides itself when it is not.
  EXPECT_TRUE(saved(kDoTutor));
  EXPECT_EQ(Inkworks::GameManager::LevelLoaded(), 1);
  EXPECT_EQ(Inkworks::LevelScroller::levelSnapped, 1);
  // The change of scene is complete only after another frame.
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "GameScene");
}

// A small overlay as a play scene sets it: a label, groups of one label, image and animator
// each (entry 0 empty), and a hint tutorial.
class TutorialOverlayTest : public TutorialFlagsTest {
 protected:
  // Pointers to the parts of one highlighted item, kept so that highlighted() can read their
  // switches directly.
  struct Group {
    Qoz_BAUT_InGameTutorObj* obj;
    ui::Label* text;
    ui::Image* image;
    ui::Animator* animator;
  };

  // The group count includes the empty entry 0, so build(3, 4) makes items 1 and 2 and messages 0
  // to 3.
  Qoz_BAUT_InGameTutorPlay& build(int groups, int messages) {
    platform::World& world = engine.world();
    Entity& root = world.createEntity("Overlay");
    auto& tutor = root.addComponent<Qoz_BAUT_InGameTutorPlay>();
    tutor.TutorInfos = root.createChild("Message").addComponent<ui::Label>("scene text");
    hint = &root.createChild("HintTutor");
    tutor.HintTutor = *hint;
    // Entry 0 stays empty in the overlay and in the fixture's own list, which keeps the indices
    // equal: message k goes with group k, and message 0 lights nothing.
    tutor.TutorObj.emplace_back();
    this->groups.push_back({});
    for (int k = 1; k < groups; ++k) {
      Entity& item = root.createChild("Item" + std::to_string(k));
      auto& obj = item.addComponent<Qoz_BAUT_InGameTutorObj>();
      Group group{&obj, &item.addComponent<ui::Label>("tag"), &item.addComponent<ui::Image>(),
                  &item.addComponent<ui::Animator>()};
      obj.MyText.emplace_back(*group.text);
      obj.MyImage.emplace_back(*group.image);
      obj.MyAnimator.emplace_back(*group.animator);
      tutor.TutorObj.emplace_back(obj);
      this->groups.push_back(group);
    }
    for (int m = 0; m < messages; ++m) {
      tutor.TutorInfosMsg.push_back("message " + std::to_string(m));
    }
    // Lets the overlay start: it switches the groups off, or hides itself if the tutorial is
    // already done.
    engine.runFrame();
    return tutor;
  }

  // Which groups are switched on, as "-" or the group number for each of groups 1..n-1.
  std::string highlighted() const {
    // With item 1 off and item 2 on the result is "-2". A "?" marks an item with only some of its
    // parts on, which no expected string contains.
    std::string on;
    for (size_t k = 1; k < groups.size(); ++k) {
      const Group& g = groups[k];
      const bool all = g.text->enabled() && g.image->enabled() && g.animator->enabled();
      const bool none = !g.text->enabled() && !g.image->enabled() && !g.animator->enabled();
      on += all ? std::to_string(k) : none ? "-" : "?";
    }
    return on;
  }

  std::vector<Group> groups;
  Entity* hint = nullptr;
};

TEST_F(TutorialOverlayTest, EachTapShowsTheNextMessageAndMovesTheHighlight) {
  auto& tutor = build(3, 4);
  const ui::Label& label = *tutor.TutorInfos;
  EXPECT_EQ(label.text(), "scene text") << "until the first tap";
  EXPECT_EQ(highlighted(), "--");
  EXPECT_FALSE(hint->activeSelf());

  // Four messages against three group entries: message 3 has no group of its own, so it becomes
  // the hint step.
  const struct {
    const char* text;
    const char* highlighted;
    bool hintShown;
  } taps[] = {
      {"message 0", "--", false},
      {"message 1", "1-", false},
      {"message 2", "-2", false},
      {"message 3", "--", true},
  };
  for (const auto& tap : taps) {
    tutor.ClickTutor();
    EXPECT_EQ(label.text(), tap.text);
    EXPECT_EQ(highlighted(), tap.highlighted) << tap.text;
    EXPECT_EQ(hint->activeSelf(), tap.hintShown) << tap.text;
    EXPECT_TRUE(tutor.entity().activeSelf());
    // The tutorial counts as pending through the last message; only the tap after it saves it as
    // done.
    EXPECT_TRUE(saved(kDoTutor));
  }
  EXPECT_EQ(label.alignment(), ui::TextAlign::TopCenter) << "the hint step's text sits on top";

  tutor.ClickTutor();
  EXPECT_FALSE(tutor.entity().activeSelf());
  EXPECT_FALSE(saved(kDoTutor)) << "finished for good";
}

// The hint step needs a message beyond the last group. Here messages and groups run out together,
// so the fourth tap closes the overlay.
TEST_F(TutorialOverlayTest, WithAsManyMessagesAsGroupsTheHintStepNeverComes) {
  auto& tutor = build(3, 3);
  for (const char* expected : {"--", "1-", "-2"}) {
    tutor.ClickTutor();
    EXPECT_EQ(highlighted(), expected);
    EXPECT_FALSE(hint->activeSelf());
  }
  tutor.ClickTutor();
  EXPECT_FALSE(tutor.entity().activeSelf());
  EXPECT_FALSE(saved(kDoTutor));
}

TEST_F(TutorialOverlayTest, ADoneTutorialHidesTheOverlayAtOnce) {
  // Must be saved before build(), whose frame is when the overlay reads it.
  storage.saves().save(kDoTutor, false);
  auto& tutor = build(3, 4);
  EXPECT_FALSE(tutor.entity().activeSelf());
}

}  // namespace
