#include "menu/level_scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_transform.h"

namespace Inkworks::test {
namespace {

class LevelScrollerTest : public MenuFixture {
 public:
  static int lines(const platform::log::Capture& log, std::string_view part) {
    int count = 0;
    for (size_t at = log.text().find(part); at != std::string::npos;
         at = log.text().find(part, at + 1)) {
      ++count;
    }
    return count;
  }
  bool locked(int level) {
    return levelButton(level).getComponent<LevelButtonController>()->isLocked;
  }
  // The last level of an unbroken run of open levels from 1, checking that none after is open.
  int lastOpenLevel(int records) {
    int last = 0;
    for (int level = 1; level <= records; ++level) {
      if (!locked(level)) {
        EXPECT_EQ(last, level - 1) << "level " << level << " is open after a locked one";
        last = level;
      }
    }
    return last;
  }
  std::vector<std::pair<std::string, bool>> packs() {
    std::vector<std::pair<std::string, bool>> found;
    for (platform::Transform* child : scroller().levelPackContent->transform().children()) {
      found.emplace_back(label(child->entity()),
                         child->entity().getComponent<LevelPackController>()->isLocked);
    }
    return found;
  }
  float packStep() {
    auto* grid = scroller().levelPackContent->getComponent<platform::ui::GridLayout>();
    return grid->cellSize().x + grid->spacing().x;
  }
};

// The unlock rule: the pack after the highest solved one opens, and the one after that too once
// five of the window's levels are solved. A list of one level counts as nothing solved.
TEST_F(LevelScrollerTest, OpensLevelsByTheHighestSolvedAndTheRecentWindow) {
  struct Case {
    const char* solved;
    int lastOpen;
    int storedMax;
  };
  const Case cases[] = {
      {"", 6, 6},
      {"1_2_3_4_5", 12, 12},
      {"1_2_3_4", 6, 6},
      {"6", 6, 6},
      {"1_6", 12, 12},
      {"1_2_3_4_5_6_7_8_9_10_11", 18, 18},
      {"1_2_3_4_5_6_7_8_9_10_11_12", 18, 18},
  };
  constexpr int kRecords = 30;
  writeLevels(kRecords);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    LevelScroller::maxUnlockedLevel = 0;
    storage.saves().save(LevelScroller::MAX_UNLOCKED_LEVEL_PPK, 6);
    solve(c.solved);
    openMenu();
    EXPECT_EQ(lastOpenLevel(kRecords), c.lastOpen);
    EXPECT_EQ(storage.saves().load(LevelScroller::MAX_UNLOCKED_LEVEL_PPK, 0), c.storedMax);
    // A pack opens once its last level is open.
    for (const auto& [range, isLocked] : packs()) {
      const int last = std::stoi(range.substr(range.find('-') + 1));
      EXPECT_EQ(isLocked, last > c.lastOpen) << range;
    }
  }
}

// A level shows its solved mark and the player's picture only while its end picture exists;
// without one it shows the stock picture and follows the unlock rule like any other level.
TEST_F(LevelScrollerTest, SolvedMarksFollowTheEndPictures) {
  writeLevels(12);
  solve("1_2_3_4_5");
  for (int level : {1, 2, 4, 5}) {
    endPicture(level, {0, 1, 0, 1});
  }
  stockPicture(3, {0, 0, 1, 1});
  openMenu();
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const platform::Entity& button = levelButton(level);
    const bool own = level <= 5 && level != 3;
    EXPECT_EQ(shown(button, "imgSolved"), own);
    EXPECT_FALSE(shown(button, "Lock"));
    const auto& sprite = thumbnail(button, "Mask/Image").sprite();
    if (own) {
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->image().pixel(0, 0), (platform::Color{0, 1, 0, 1}));
    }
  }
  const auto& stock = thumbnail(levelButton(3), "Mask/Image").sprite();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->image().pixel(0, 0), (platform::Color{0, 0, 1, 1}));
  EXPECT_EQ(thumbnail(levelButton(13 - 1), "Mask/Image").color(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(LevelScrollerTest, LabelsPacksAndSizesTheViews) {
  writeLevels(40);
  openMenu();
  const std::vector<std::string> expected = {"1-6",   "7-12",  "13-18", "19-24",
                                             "25-30", "31-36", "37-40"};
  std::vector<std::string> labels;
  for (const auto& [range, isLocked] : packs()) {
    labels.push_back(range);
  }
  EXPECT_EQ(labels, expected);
  EXPECT_FLOAT_EQ(
      scroller().levelPackContent->getComponent<platform::ui::RectTransform>()->size().x,
      6 * packStep());
  EXPECT_EQ(levelButtons().size(), 40u) << "the last page hides its two spare buttons";
  EXPECT_TRUE(locked(7));
  EXPECT_NE(thumbnail(levelButton(7), "Mask/Image").color(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(LevelScrollerTest, AShortSinglePackIsStillLabelledOneToSix) {
  writeLevels(4);
  openMenu();
  ASSERT_EQ(packs().size(), 1u);
  EXPECT_EQ(packs()[0], (std::pair<std::string, bool>{"1-6", false}));
  EXPECT_EQ(levelButtons().size(), 4u);
}

TEST_F(LevelScrollerTest, OpensTheGridOnThePackOfLevelSnapped) {
  writeLevels(30);
  LevelScroller::levelSnapped = 13;
  openMenu();
  auto* grid = scroller().levelDetailContent->getComponent<platform::ui::GridLayout>();
  const float step = grid->cellSize().x + grid->spacing().x;
  EXPECT_FLOAT_EQ(
      scroller().levelDetailContent->getComponent<platform::ui::RectTransform>()->localPosition().x,
      -2 * step);
}

// A thumbnail fills the height its image had, in its own proportions; a large picture is kept
// scaled down to that height, a small one is scaled up as it is drawn.
TEST_F(LevelScrollerTest, ThumbnailsFillTheHeightOfTheirImage) {
  writeLevels(6);
  solve("1_2");
  endPicture(1, {0, 1, 0, 1});
  ASSERT_TRUE(platform::savePng(platform::Image(540, 960, {0, 0, 1, 1}), data / "2.png"));
  openMenu();
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    platform::ui::Image& image = thumbnail(levelButton(level), "Mask/Image");
    const platform::ui::RectTransform& rect = *image.rectTransform();
    const float height = levelButton(level)
                             .transform()
                             .find("Mask")
                             ->entity()
                             .getComponent<platform::ui::RectTransform>()
                             ->size()
                             .y;
    EXPECT_FLOAT_EQ(rect.size().y * rect.localScale().y, height);
    EXPECT_NEAR(rect.size().x / rect.size().y, 9.0f / 16.0f, 0.01f);
    EXPECT_LE(image.sprite()->height(), static_cast<int>(height));
  }
}

// Pictures are decoded once a run: a later visit shows the very same ones, until the player's
// picture of a level is written anew.
TEST_F(LevelScrollerTest, KeepsThePicturesUntilAFileChanges) {
  writeLevels(6);
  solve("1_2");
  endPicture(1, {0, 1, 0, 1});
  endPicture(2, {0, 1, 0, 1});
  openMenu();
  const auto first = thumbnail(levelButton(1), "Mask/Image").sprite();
  const auto second = thumbnail(levelButton(2), "Mask/Image").sprite();
  ASSERT_TRUE(platform::savePng(platform::Image(18, 32, {1, 0, 1, 1}), data / "2.png"));
  openMenu();
  EXPECT_EQ(thumbnail(levelButton(1), "Mask/Image").sprite(), first);
  const auto redrawn = thumbnail(levelButton(2), "Mask/Image").sprite();
  EXPECT_NE(redrawn, second);
  EXPECT_EQ(redrawn->image().pixel(0, 0), (platform::Color{1, 0, 1, 1}));
}

// An end picture that cannot be decoded is as good as missing: the stock picture, no solved
// mark, and one line saying which file it was.
TEST_F(LevelScrollerTest, ACorruptEndPictureFallsBackToTheStockPicture) {
  writeLevels(6);
  solve("1_2");
  platform::test::writeFile(data / "2.png", "\x89PNG\r\n\x1a\n but not really");
  stockPicture(2, {1, 0, 0, 1});
  platform::log::Capture log;
  openMenu();
  const platform::Entity& button = levelButton(2);
  EXPECT_FALSE(shown(button, "imgSolved"));
  const auto& sprite = thumbnail(button, "Mask/Image").sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->image().pixel(0, 0), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(lines(log, "cannot be read"), 1) << log.text();
  EXPECT_TRUE(log.contains("2.png")) << log.text();
}

// A piece of the solved list that is not a number is left out of the reading, with one line:
// the rest of the list still opens what it should.
TEST_F(LevelScrollerTest, APieceOfTheSolvedListThatIsNoNumberIsSkipped) {
  writeLevels(18);
  solve("1_2_x_3__4_5");
  platform::log::Capture log;
  openMenu();
  EXPECT_FALSE(locked(12));
  EXPECT_TRUE(locked(13));
  EXPECT_EQ(lines(log, "1_2_x_3__4_5"), 1) << log.text();
}

}  // namespace
}  // namespace Inkworks::test
