/*
 * Checks the Utilities helpers for escaping text, shuffling indices, opening links, waiting in
 * real time and changing scenes. The escaping and shuffle tests call static functions and compare
 * the returned values, so they need no setup. The later tests share a fixture with its own storage
 * and engine, because their effects show up elsewhere: in the captured log, in the frame count or
 * in the world after a frame has run.
 */
#include "playerdata/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/storage.h"
#include "services/app_info.h"

namespace Inkworks {
namespace {

TEST(EscapeURLTest, EscapesBlanksReservedAndUnprintableBytes) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"two  blanks", "two%20%20blanks"},
      {"1+1", "1%2b1"},
      {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
       "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"Az09-_.~()*", "Az09-_.~()*"},
      {"caf\xc3\xa9", "caf%c3%a9"},
      {"\n\t\x7f", "%0a%09%7f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utilities::EscapeURL(c.text), c.escaped) << c.text;
  }
}

TEST(EscapeURLTest, TheSupportMailEscapesOnlyItsSubject) {
  // The plus in the address must stay as it is, while the blanks and brackets of the subject
  // become %20, %5b and %5d. Escaping the finished link as a whole would turn that plus into %2b.
  EXPECT_EQ(Utilities::SupportMailLink("Word Game", "1.2", "help+desk@ink.app"),
            "mailto:help+desk@ink.app?subject=Word%20Game%20%5b1.2%5d%20Support&body=");
}

TEST(ShuffleTest, ShortLengthsAndEveryIndexOnce) {
  EXPECT_EQ(Utilities::GenerateShuffleIndices(0), std::vector<int>{});
  EXPECT_EQ(Utilities::GenerateShuffleIndices(-3), std::vector<int>{});
  EXPECT_EQ(Utilities::GenerateShuffleIndices(1), std::vector<int>{0});
  std::vector<int> indices = Utilities::GenerateShuffleIndices(50);
  // Once sorted, the fifty indices must read 0 to 49, so a missing, repeated or out-of-range index
  // fails the comparison.
  std::ranges::sort(indices);
  std::vector<int> expected(50);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(indices, expected);
}

TEST(ShuffleTest, EveryOrderIsEquallyLikely) {
  // Six orders of three; a draw from the whole array, or never leaving an index in place,
  // skews these counts far past the tolerance (about five standard deviations).
  constexpr int kDraws = 30'000;
  std::map<std::vector<int>, int> counts;
  for (int draw = 0; draw < kDraws; ++draw) {
    ++counts[Utilities::GenerateShuffleIndices(3)];
  }
  // An order that never came up has no entry in the map, and the loop below could not notice it.
  // With all six present, each count must lie between 4670 and 5330.
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) {
    EXPECT_NEAR(count, kDraws / 6.0, 330) << order[0] << order[1] << order[2];
  }
}

class UtilitiesSceneTest : public ::testing::Test {
 protected:
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  // Storage takes the paths of both folders, so they must be declared before it. Members are
  // destroyed in reverse order, which keeps the folders in place until storage is gone.
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
};

TEST_F(UtilitiesSceneTest, EachLinkOpensItsAppInfoAddressAndTheStoresOnlyOnPhones) {
  auto& info = engine.world().createEntity("AppInfo").addComponent<AppInfo>();
  info.APP_NAME = "Word Game";
  info.FACEBOOK_ID = "inkfb";
  info.INSTAGRAM_NAME = "inkgram";
  info.WEB_PAGE = "https://ink.app/";
  info.SUPPORT_EMAIL = "help@ink.app";
  engine.runFrame();
  const struct {
    void (*open)();
    const char* says;
  } links[] = {
      {Utilities::OpenWebPage, "[info] would open https://ink.app/\n"},
      {Utilities::OpenFacebookPage, "[info] would open https://www.facebook.com/inkfb\n"},
      {Utilities::OpenInstagramPage, "[info] would open https://www.instagram.com/inkgram\n"},
      {Utilities::ContactUs,
       "[info] would open mailto:help@ink.app?subject=Word%20Game%20%5b1.0%5d%20Support&body=\n"},
      // The desktop has no store of its own.
      {Utilities::RateApp, ""},
      {Utilities::ShowMoreGames, ""},
  };
  for (const auto& link : links) {
    // A new capture for each link keeps the earlier links' lines out of the comparison. The empty
    // strings mean that the store links must log nothing at all.
    platform::log::Capture lines;
    link.open();
    EXPECT_EQ(lines.text(), link.says);
  }
}

class Waiter : public platform::Component {
 public:
  platform::Sequence CRWait(float seconds) {
    co_await startSequence(Utilities::CRWaitForRealSeconds(seconds));
    // Runs only after the awaited wait has finished, so endedAt holds the frame in which it ended.
    endedAt = platform::Time::frameCount();
  }
  std::uint64_t endedAt = 0;
};

TEST_F(UtilitiesSceneTest, TheRealTimeWaitRunsOutWhileGameTimeStands) {
  auto& waiter = engine.world().createEntity("waiter").addComponent<Waiter>();
  engine.runFrame();
  // A wait that counted scaled time would stand still from here on and never end.
  platform::Time::setTimeScale(0);
  const std::uint64_t start = platform::Time::frameCount();
  const platform::SequenceHandle instant = waiter.startSequence(waiter.CRWait(0));
  EXPECT_FALSE(instant.running()) << "a wait of no time ends in its first frame";
  EXPECT_EQ(waiter.endedAt, start);

  waiter.startSequence(waiter.CRWait(0.5f));
  engine.runFrames(29);
  // endedAt still holds the value of the first wait, so equality means that the second one is not
  // over after 29 frames. The two further frames allow it to end at start + 30 or start + 31.
  EXPECT_EQ(waiter.endedAt, start) << "half a second is thirty frames";
  engine.runFrames(2);
  EXPECT_GT(waiter.endedAt, start + 29);
  EXPECT_LE(waiter.endedAt, start + 31);
}

TEST_F(UtilitiesSceneTest, GoToSceneLoadsTheNamedScene) {
  engine.registerScene("Other", [](platform::World& world) { world.createEntity("OtherThing"); });
  Utilities::GoToScene("Other");
  engine.runFrame();
  EXPECT_NE(engine.world().find("OtherThing"), nullptr);
}

}  // namespace
}  // namespace Inkworks
