#include <gtest/gtest.h>

#include <string>

#include "../app/run_game.h"
#include "../menu/menu_fixture.h"
#include "../platform/storage/temp_folder.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_transform.h"

namespace Inkworks::test {
namespace {

// Reference-screen points of the menu: the first pack card, the second level of a grid page,
// and the middle of the grid.
constexpr platform::Vector2 kFirstPack{540, 850};
constexpr platform::Vector2 kSecondLevel{540, 1310};
constexpr platform::Vector2 kGridMiddle{540, 1000};

using MenuFlowTest = MenuFixture;

// The finger on the real menu: a pack card opens the grid on its pack, a level button starts
// that level in the play scene; a locked pack does nothing.
TEST_F(MenuFlowTest, APackOpensItsGridAndALevelButtonStartsTheLevel) {
  writeLevels(12);
  openMenu();
  ASSERT_TRUE(named("LevelPackScrollview").front()->activeSelf());
  ASSERT_FALSE(named("LevelDetailScrollview").front()->activeSelf());

  tap(kFirstPack.x, kFirstPack.y);
  EXPECT_TRUE(LevelScroller::isLevelDetailActive);
  EXPECT_TRUE(named("LevelDetailScrollview").front()->activeSelf());
  EXPECT_FALSE(named("LevelPackScrollview").front()->activeSelf());
  EXPECT_FALSE(named("Title").front()->activeSelf());

  tap(kSecondLevel.x, kSecondLevel.y);
  EXPECT_EQ(engine.activeSceneName(), "GameScene");
  EXPECT_EQ(GameManager::LevelLoaded(), 2);
  EXPECT_EQ(storage.saves().load(GameManager::LAST_SELECTED_LEVEL_KEY, 0), 2);
  EXPECT_EQ(LevelScroller::levelSnapped, 1);
}

TEST_F(MenuFlowTest, LockedButtonsDoNothing) {
  writeLevels(12);
  openMenu();
  named("LevelPack").at(1)->getComponent<LevelPackController>()->HandleLevelPackButton();
  EXPECT_FALSE(LevelScroller::isLevelDetailActive);
  EXPECT_EQ(LevelScroller::levelSnapped, 1);
  levelButton(7).getComponent<LevelButtonController>()->HandleOnClick();
  engine.runFrame();
  EXPECT_EQ(engine.activeSceneName(), "FirstScene");
}

// A level or pack button places the grid on the pack's first level.
TEST_F(MenuFlowTest, ButtonsRememberTheFirstLevelOfTheirPack) {
  writeLevels(40);
  std::string all = "1";
  for (int level = 2; level <= 40; ++level) {
    all += "_" + std::to_string(level);
  }
  solve(all);
  openMenu();
  levelButton(14).getComponent<LevelButtonController>()->HandleOnClick();
  EXPECT_EQ(storage.saves().load(GameManager::LAST_SELECTED_LEVEL_KEY, 0), 14);
  EXPECT_EQ(LevelScroller::levelSnapped, 13);
  engine.runFrame();
  openMenu();
  platform::Entity& lastPack = *named("LevelPack").back();
  ASSERT_EQ(label(lastPack), "37-40");
  lastPack.getComponent<LevelPackController>()->HandleLevelPackButton();
  EXPECT_EQ(LevelScroller::levelSnapped, 37);
  engine.runFrame();
  EXPECT_EQ(platform::RunReport::fields().at("menu")["page"], 7);
}

// Coming back from a level, the menu reopens on the grid, on the pack of the level played.
TEST_F(MenuFlowTest, TheMenuReopensOnTheGridOfTheLastPack) {
  writeLevels(18);
  solve("1_2_3_4_5");
  openMenu();
  named("LevelPack").at(1)->getComponent<LevelPackController>()->HandleLevelPackButton();
  EXPECT_EQ(LevelScroller::levelSnapped, 7);
  levelButton(8).getComponent<LevelButtonController>()->HandleOnClick();
  engine.runFrame();
  ASSERT_EQ(engine.activeSceneName(), "GameScene");
  openMenu();
  EXPECT_TRUE(named("LevelDetailScrollview").front()->activeSelf());
  const platform::Json menu = platform::RunReport::fields().at("menu");
  EXPECT_EQ(menu["view"], "grid");
  EXPECT_EQ(menu["page"], 2);
  EXPECT_EQ(menu["buttons"][1],
            (platform::Json{{"level", 8}, {"locked", false}, {"solved", false}}));
}

// The paging grid under a finger: a swipe to the left past half a page moves on by one pack and
// settles there; a flick of the next drag moves on by one more even when short.
TEST_F(MenuFlowTest, ASwipeMovesTheGridToTheNextPack) {
  writeLevels(24);
  LevelScroller::isLevelDetailActive = true;
  openMenu();
  const auto page = [&] {
    engine.runFrames(30);
    return platform::RunReport::fields().at("menu")["page"];
  };
  drag(kGridMiddle, {kGridMiddle.x - 700, kGridMiddle.y}, 10);
  EXPECT_EQ(page(), 2);
  drag(kGridMiddle, {kGridMiddle.x - 300, kGridMiddle.y}, 4);
  EXPECT_EQ(page(), 3);
}

// The pack cards page the same way, one card a step.
TEST_F(MenuFlowTest, ASwipeMovesThePackListToTheNextCard) {
  writeLevels(24);
  openMenu();
  auto* packs = scroller().levelPackContent->getComponent<platform::ui::RectTransform>();
  auto* grid = scroller().levelPackContent->getComponent<platform::ui::GridLayout>();
  drag(kFirstPack, {kFirstPack.x - 500, kFirstPack.y}, 10);
  engine.runFrames(30);
  EXPECT_FLOAT_EQ(packs->localPosition().x, -(grid->cellSize().x + grid->spacing().x));
  EXPECT_FALSE(LevelScroller::isLevelDetailActive) << "a drag over a card does not open it";
}

// A run of the program opens on the menu, and its summary says what the menu shows.
TEST(MenuRunTest, TheGameOpensOnTheMenuAndReportsIt) {
  platform::test::TempFolder data;
  app::test::RunResult result =
      app::test::runGame("--headless --frames 200 --data-dir " + data.path().string(), false);
  ASSERT_EQ(result.status, 0) << result.output;
  const platform::Json summary = platform::Json::parse(result.output);
  EXPECT_EQ(summary["scene"], "FirstScene");
  EXPECT_EQ(summary["menu"]["view"], "packs");
  EXPECT_EQ(summary["menu"]["packs"][0], (platform::Json{{"label", "1-6"}, {"locked", false}}));
  EXPECT_EQ(summary["menu"]["packs"][1]["locked"], true);
}

// A new player with the mouse only: past the welcome and the tutorial offer, into pack 1, level 1
// won, home to the grid with the level's own picture and solved mark, and a swipe to pack 2.
TEST(MenuRunTest, ANewPlayerWinsTheFirstLevelAndComesBackToTheGrid) {
  platform::test::TempFolder data;
  const std::string script =
      std::string(INKWORKS_SOURCE_DIR) + "/tests/scenes/flows/menu_new_player.txt";
  const auto run = [&](int frames) {
    std::filesystem::remove_all(data.path());
    app::test::RunResult result =
        app::test::runGame("--headless --frames " + std::to_string(frames) + " --input " + script +
                               " --data-dir " + data.path().string(),
                           false);
    EXPECT_EQ(result.status, 0) << result.output;
    return platform::Json::parse(result.output);
  };
  const platform::Json home = run(830);
  EXPECT_EQ(home["scene"], "FirstScene");
  EXPECT_EQ(home["win"], true);
  EXPECT_EQ(home["menu"]["view"], "grid");
  EXPECT_EQ(home["menu"]["page"], 1);
  EXPECT_EQ(home["menu"]["buttons"][0],
            (platform::Json{{"level", 1}, {"locked", false}, {"solved", true}}));
  EXPECT_EQ(home["menu"]["buttons"][1]["locked"], false);
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "1.png"));

  const platform::Json swiped = run(900);
  EXPECT_EQ(swiped["menu"]["page"], 2);
  EXPECT_EQ(swiped["menu"]["buttons"][0],
            (platform::Json{{"level", 7}, {"locked", true}, {"solved", false}}));
}

}  // namespace
}  // namespace Inkworks::test
