#include "scenes/art/game_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/storage/temp_folder.h"

namespace scenes::art {
namespace {

using platform::Sprite;
using platform::Vector2;

struct SpriteCase {
  std::string name;
  std::shared_ptr<const Sprite> sprite;
  int width;
  int height;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

// Makes every sprite anew on each call, so two calls can be compared.
std::vector<SpriteCase> spriteCases() {
  return {
      {"cat", cat(0.8f), 80, 80},
      {"mouse", mouse(1.25f), 125, 125},
      {"pen", pen(), 96, 96, {0.07f, 0.07f}},
      {"wall", wall({2.5f, 0.3f}), 250, 30},
      {"thin upright wall", wall({0.04f, 3}), 4, 300},
      {"ramp", ramp({1.5f, 1}), 150, 100},
      {"dead zone", deadZone({2, 0.45f}), 200, 45},
      {"spikes", spikes({1, 0.4f}), 100, 40},
      {"crate", crate(0.7f), 70, 70},
      {"boulder", boulder(0.7f), 70, 70},
      {"spike ball", spikeBall(0.9f), 90, 90},
      {"conveyor belt", conveyorBelt({2, 0.3f}), 200, 30},
      {"conveyor roller", conveyorRoller(0.25f), 25, 25},
      {"wire look 0", wire({2, 0.15f}, 0), 200, 15},
      {"wire look 1", wire({2, 0.15f}, 1), 200, 15},
      {"wire button base", wireButtonBase({0.8f, 0.2f}), 80, 20},
      {"wire button cap", wireButtonCap({0.5f, 0.15f}), 50, 15, {0.5f, 0}},
      {"background", background(), 1080, 1920, {0.5f, 0.5f}, 192},
  };
}

TEST(GameArtTest, EverySpriteHasItsSizeAndPivotAndIsTheSameEachTime) {
  std::vector<SpriteCase> cases = spriteCases();
  std::vector<SpriteCase> again = spriteCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const SpriteCase& c = cases[i];
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.sprite, nullptr);
    EXPECT_EQ(c.sprite->width(), c.width);
    EXPECT_EQ(c.sprite->height(), c.height);
    EXPECT_FLOAT_EQ(c.sprite->pivot().x, c.pivot.x);
    EXPECT_FLOAT_EQ(c.sprite->pivot().y, c.pivot.y);
    EXPECT_FLOAT_EQ(c.sprite->pixelsPerUnit(), c.pixelsPerUnit);
    if (c.sprite != again[i].sprite) {
      EXPECT_TRUE(c.sprite->image() == again[i].sprite->image());
      continue;
    }
    // A cached picture is the same object both times, so comparing it with itself proves
    // nothing: its pixels must be those it was painted with when this check was written (a
    // change of the painting on purpose updates the value here).
    ASSERT_EQ(c.name, "background") << "a newly cached picture needs its pixels checked here";
    uint64_t hash = 14695981039346656037u;  // FNV-1a over the pixel bytes
    for (uint8_t byte : c.sprite->image().pixels) {
      hash = (hash ^ byte) * 1099511628211u;
    }
    EXPECT_EQ(hash, 18093138804112284339u);
  }
}

// The background is kept in the data folder. A cache file is used as it stands when a sample
// of its pixels agrees with the painting; one that does not (stale, cut short, not ours) is
// painted over.
TEST(GameArtTest, TheBackgroundCacheIsUsedOnlyWhenItAgreesWithThePainting) {
  platform::test::TempFolder folder;
  const std::filesystem::path file = folder.path() / kPaperCacheFile;
  auto readBytes = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  auto writeBytes = [&file](const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  const platform::Image& painted = background()->image();
  EXPECT_TRUE(cachedPaper(folder.path()) == painted);
  const std::string written = readBytes();
  constexpr size_t kHeader = 16;
  ASSERT_EQ(written.size(), kHeader + painted.pixels.size());

  // Pixel 1 is not among the pixels sampled: a change there shows the file itself is used.
  std::string unsampled = written;
  unsampled[kHeader + 4] = static_cast<char>(unsampled[kHeader + 4] ^ 1);
  writeBytes(unsampled);
  platform::Image fromFile = cachedPaper(folder.path());
  EXPECT_EQ(fromFile.pixels[4], static_cast<uint8_t>(painted.pixels[4] ^ 1));
  fromFile.pixels[4] = painted.pixels[4];
  EXPECT_TRUE(fromFile == painted);

  std::string stale = written;
  stale[kHeader] = static_cast<char>(stale[kHeader] ^ 1);  // pixel 0 is sampled
  std::string notOurs = written;
  notOurs[0] = 'X';
  for (const std::string& bad : {stale, written.substr(0, written.size() / 2), notOurs}) {
    writeBytes(bad);
    EXPECT_TRUE(cachedPaper(folder.path()) == painted);
    EXPECT_TRUE(readBytes() == written);
  }
}

TEST(GameArtTest, CharactersAreSolidInTheMiddleAndClearInTheCornersInEveryMood) {
  const std::vector<
      std::pair<std::string, std::function<std::shared_ptr<const Sprite>(float, Mood)>>>
      characters = {{"cat", cat}, {"mouse", mouse}};
  for (const auto& [name, make] : characters) {
    for (Mood mood : {Mood::Calm, Mood::Blink, Mood::Happy, Mood::Sad}) {
      for (float diameter : {0.5f, 0.8f, 1.6f}) {
        SCOPED_TRACE(name + " " + std::to_string(diameter) + " mood " +
                     std::to_string(static_cast<int>(mood)));
        auto sprite = make(diameter, mood);
        const platform::Image& image = sprite->image();
        int last = image.width - 1;
        EXPECT_FLOAT_EQ(image.pixel(image.width / 2, image.height / 2).a, 1);
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
          EXPECT_FLOAT_EQ(image.pixel(x, y).a, 0) << x << ", " << y;
        }
      }
    }
  }
}

// Pixels that differ clearly between two pictures of one size.
int clearlyDifferentPixels(const platform::Image& a, const platform::Image& b,
                           bool turnSecondHalfway) {
  int count = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      platform::Color p = a.pixel(x, y);
      platform::Color q =
          turnSecondHalfway ? b.pixel(b.width - 1 - x, b.height - 1 - y) : b.pixel(x, y);
      float difference =
          std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
      count += difference > 0.3f ? 1 : 0;
    }
  }
  return count;
}

// Each mood changes the face enough to be seen at play size, and only the face.
TEST(GameArtTest, EveryMoodDrawsAFaceOfItsOwn) {
  for (auto make : {cat, mouse}) {
    const std::vector<Mood> moods = {Mood::Calm, Mood::Blink, Mood::Happy, Mood::Sad};
    for (size_t i = 0; i < moods.size(); ++i) {
      for (size_t j = i + 1; j < moods.size(); ++j) {
        SCOPED_TRACE(std::to_string(i) + " against " + std::to_string(j));
        auto a = make(0.8f, moods[i]);
        auto b = make(0.8f, moods[j]);
        int changed = clearlyDifferentPixels(a->image(), b->image(), false);
        EXPECT_GT(changed, 40);
        EXPECT_LT(changed, a->image().width * a->image().height / 6);
      }
    }
  }
}

TEST(GameArtTest, WireLooksDifferFromEachOtherAndLeaveTheCornersClear) {
  for (Vector2 size : {Vector2{2, 0.15f}, Vector2{0.6f, 0.3f}, Vector2{4, 0.08f}}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    auto first = wire(size, 0);
    auto second = wire(size, 1);
    const platform::Image& image = first->image();
    EXPECT_GT(clearlyDifferentPixels(image, second->image(), false), image.width);
    for (const auto& sprite : {first, second}) {
      const platform::Image& look = sprite->image();
      int right = look.width - 1;
      int bottom = look.height - 1;
      for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_FLOAT_EQ(look.pixel(x, y).a, 0) << x << ", " << y;
      }
    }
  }
}

// A roller that looked the same after half a turn would seem to stand still on a running belt.
TEST(GameArtTest, ARollerLooksDifferentHalfATurnOn) {
  for (float diameter : {0.16f, 0.25f, 0.8f}) {
    SCOPED_TRACE(diameter);
    auto roller = conveyorRoller(diameter);
    const platform::Image& image = roller->image();
    EXPECT_GT(clearlyDifferentPixels(image, image, true), image.width * image.height / 20);
  }
}

}  // namespace
}  // namespace scenes::art
