/*
 * Exports small drawn clips to GIF files and judges the result by playing the file back with
 * giflib, comparing sizes, delays, loop count and picture quality with the source clip. Most tests
 * go through exportAndWait, which keeps running engine frames, because the callbacks arrive only
 * inside a frame. The remaining tests call exportGif themselves to check when and on which thread
 * the callbacks come, and that an engine which ends takes its unfinished export with it.
 */
#include "platform/kit/gif_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "../../storage/temp_folder.h"
#include "gif_reading.h"
#include "platform/core/engine.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

using test::playGif;
using test::psnr;
using test::TempFolder;

// Frames like the game's: paper, a shaded strip, a dark stroke and a soft red ball rolling
// across, so that most pixels repeat from frame to frame and a few change.
std::shared_ptr<const Clip> rollingBall(int frames, int width = 96, int height = 64, int fps = 15) {
  auto clip = std::make_shared<Clip>();
  clip->width = width;
  clip->height = height;
  clip->fps = fps;
  for (int f = 0; f < frames; ++f) {
    Image frame(width, height, {0.98f, 0.96f, 0.9f, 1});
    // The ball moves 5 pixels a frame, less than its 14 pixel width, so its old and new places
    // overlap and only a small area changes.
    const float ballX = 10 + static_cast<float>(f) * 5;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        Color c = frame.pixel(x, y);
        if (y > height * 3 / 4) {
          c = {0.4f + 0.5f * static_cast<float>(x) / static_cast<float>(width), 0.7f, 0.45f,
               1};  // the strip, shaded along x
        }
        // Three pixels thick and falling one row every 8 columns: at height 64 it runs from row 32
        // at the left edge to row 43 at column 95.
        if (std::abs(y - (height / 2 + x / 8)) < 2) {
          c = {0.15f, 0.13f, 0.2f, 1};  // the stroke
        }
        // Signed distance to the edge of a circle of radius 7, negative inside. A pixel 6.5 from
        // the centre gives -0.5 and full cover, one at 7 gives half, one at 7.5 gives none.
        const float d = std::hypot(static_cast<float>(x) - ballX,
                                   static_cast<float>(y) - static_cast<float>(height) / 3) -
                        7;
        const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);  // one soft pixel of edge
        // Blends from whatever was drawn below towards the ball's red by the cover, so the ball
        // has to come last.
        c = {c.r + (0.85f - c.r) * cover, c.g + (0.2f - c.g) * cover, c.b + (0.25f - c.b) * cover,
             1};
        frame.setPixel(x, y, c);
      }
    }
    clip->frames.push_back(std::move(frame));
  }
  return clip;
}

struct Outcome {
  std::vector<float> progress;
  int doneCalls = 0;
  bool ok = false;
  std::string pathOrError;
};

// Runs frames until the export is done (and a few more, to see that nothing else arrives).
Outcome exportAndWait(Engine& engine, std::shared_ptr<const Clip> clip, const std::string& path,
                      GifOptions options = {}) {
  Outcome out;
  exportGif(
      std::move(clip), path, options, [&](float p) { out.progress.push_back(p); },
      [&](bool ok, const std::string& pathOrError) {
        ++out.doneCalls;
        out.ok = ok;
        out.pathOrError = pathOrError;
      });
  // The deadline keeps a stuck export from hanging the run: the outcome then comes back with
  // doneCalls 0 and ok false, which the callers' checks reject.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (out.doneCalls == 0 && std::chrono::steady_clock::now() < deadline) {
    // The callbacks are delivered by running frames, so merely waiting would never finish. The
    // short sleep leaves the worker time between frames.
    engine.runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  engine.runFrames(5);
  return out;
}

TEST(GifExportTest, ReadsBackWithTheClipsFramesSizeDelayAndLoopForEveryEncoding) {
  const auto clip = rollingBall(12);
  // Two palettes, three dithers and differencing on or off make twelve encodings. Each gets its
  // own folder and engine, so a file left by one cannot pass for the output of another.
  for (GifPalette palette : {GifPalette::PerClip, GifPalette::PerFrame}) {
    for (GifDither dither : {GifDither::None, GifDither::Ordered, GifDither::ErrorDiffusion}) {
      for (bool differencing : {false, true}) {
        TempFolder folder;
        Engine engine;
        const GifOptions options{
            .palette = palette, .dither = dither, .frameDifferencing = differencing};
        const Outcome out = exportAndWait(engine, clip, (folder / "clip.gif").string(), options);
        const std::string what = "palette " + std::to_string(static_cast<int>(palette)) +
                                 ", dither " + std::to_string(static_cast<int>(dither)) +
                                 ", differencing " + std::to_string(differencing);
        ASSERT_TRUE(out.ok) << what << ": " << out.pathOrError;
        const std::optional<test::PlayedGif> played = playGif(out.pathOrError);
        ASSERT_TRUE(played) << what;
        EXPECT_EQ(played->width, 96) << what;
        EXPECT_EQ(played->height, 64) << what;
        ASSERT_EQ(played->frames.size(), 12u) << what;
        EXPECT_EQ(played->delays, std::vector<int>(12, 7)) << what << ": 1/15 s is 7 hundredths";
        EXPECT_EQ(played->loops, 0) << what << ": plays forever";
        // Dither trades exactness for smoothness; none of them may stray far.
        const double bound = dither == GifDither::None ? 40 : 32;
        for (size_t f = 0; f < 12; ++f) {
          EXPECT_GE(psnr(played->frames[f], clip->frames[f]), bound) << what << ", frame " << f;
        }
      }
    }
  }
}

TEST(GifExportTest, TheLoopSettingBecomesTheLoopBlock) {
  const auto clip = rollingBall(2);
  // The option, then the count expected in the file: 0 and 3 are written as they stand, while -1
  // leaves the block out, which playGif reports as nullopt.
  const std::vector<std::pair<int, std::optional<int>>> cases = {
      {0, 0}, {3, 3}, {-1, std::nullopt}};
  for (const auto& [loop, block] : cases) {
    TempFolder folder;
    Engine engine;
    const Outcome out = exportAndWait(engine, clip, (folder / "loop.gif").string(), {.loop = loop});
    ASSERT_TRUE(out.ok) << out.pathOrError;
    EXPECT_EQ(playGif(out.pathOrError)->loops, block) << "loop " << loop;
  }
}

TEST(GifExportTest, AClipOfOneFrameAndAClipStandingStillKeepEveryFrame) {
  TempFolder folder;
  Engine engine;
  Outcome out = exportAndWait(engine, rollingBall(1), (folder / "one.gif").string());
  ASSERT_TRUE(out.ok) << out.pathOrError;
  auto played = playGif(out.pathOrError);
  ASSERT_EQ(played->frames.size(), 1u);
  // 40 dB is the bound for undithered clips above, a root mean square error of about 2.55 levels
  // out of 255.
  EXPECT_GE(psnr(played->frames[0], rollingBall(1)->frames[0]), 40);

  // Three identical frames: the later two change nothing, yet keep their time.
  auto still = std::make_shared<Clip>(*rollingBall(1));
  // push_back may be given an element of the same vector; the standard has it work even when the
  // storage moves.
  still->frames.push_back(still->frames[0]);
  still->frames.push_back(still->frames[0]);
  out = exportAndWait(engine, still, (folder / "still.gif").string());
  ASSERT_TRUE(out.ok) << out.pathOrError;
  played = playGif(out.pathOrError);
  ASSERT_EQ(played->frames.size(), 3u);
  EXPECT_EQ(played->delays, std::vector<int>(3, 7));
  // The comparison is between composed pictures, so a frame stored as nothing but transparent
  // pixels still has to show the whole first picture.
  EXPECT_EQ(played->frames[2], played->frames[0]);
}

// A slow fade: every pixel changes a little each frame, the case where keeping the pixel of the
// frame before is most tempting and must not be taken.
std::shared_ptr<const Clip> slowFade(int frames) {
  auto clip = std::make_shared<Clip>();
  clip->width = 64;
  clip->height = 32;
  clip->fps = 15;
  for (int f = 0; f < frames; ++f) {
    Image frame(64, 32);
    for (int x = 0; x < 64; ++x) {
      for (int y = 0; y < 32; ++y) {
        // Red grows by 2 levels a frame, from 60 + x to 82 + x over twelve frames. Keeping the old
        // pixel at each small step would let the error add up to 22 levels.
        const float level = static_cast<float>(60 + x + 2 * f) / 255;
        frame.setPixel(x, y, {level, level * 0.9f, 0.5f, 1});
      }
    }
    clip->frames.push_back(std::move(frame));
  }
  return clip;
}

TEST(GifExportTest, FrameDifferencingMakesAMostlyStillClipSmallerAndNoWorse) {
  TempFolder folder;
  Engine engine;
  // Dither is off in both, so that any gap in size or quality comes from differencing alone. The
  // second set leaves differencing at its default.
  const GifOptions whole{.dither = GifDither::None, .frameDifferencing = false};
  const GifOptions differenced{.dither = GifDither::None};
  for (const auto& clip : {rollingBall(12), slowFade(12)}) {
    const Outcome a = exportAndWait(engine, clip, (folder / "whole.gif").string(), whole);
    const Outcome b = exportAndWait(engine, clip, (folder / "diff.gif").string(), differenced);
    ASSERT_TRUE(a.ok && b.ok);
    // A pixel is left to the frame before only where that looks no worse than the new colour.
    EXPECT_GE(psnr(playGif(b.pathOrError)->frames, clip->frames),
              psnr(playGif(a.pathOrError)->frames, clip->frames));
    // Picks out the rolling ball, as the fade is 64 wide. In the fade every pixel changes, so no
    // saving is asked of it there.
    if (clip->width == 96) {
      const auto wholeSize = std::filesystem::file_size(a.pathOrError);
      const auto differencedSize = std::filesystem::file_size(b.pathOrError);
      // The differenced file must be less than half the size of the whole one, not just smaller.
      EXPECT_LT(differencedSize * 2, wholeSize)
          << differencedSize << " bytes against " << wholeSize;
    }
  }
}

TEST(GifExportTest, ProgressRisesToOneThenOneCompletionArrivesOnTheMainLoop) {
  TempFolder folder;
  Engine engine;
  const auto mainThread = std::this_thread::get_id();
  std::vector<float> progress;
  int doneCalls = 0;
  bool stray = false;  // a call off the main thread, or progress after the end
  exportGif(
      rollingBall(12), (folder / "clip.gif").string(), {},
      [&](float p) {
        // The flag only ever gains, so one bad call among many is still seen at the end. A
        // doneCalls above 0 here means progress arrived after the completion.
        stray |= std::this_thread::get_id() != mainThread || doneCalls > 0;
        progress.push_back(p);
      },
      [&](bool ok, const std::string& pathOrError) {
        stray |= std::this_thread::get_id() != mainThread;
        ++doneCalls;
        EXPECT_TRUE(ok) << pathOrError;
      });
  // However long the worker has had, nothing arrives between frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Reading these without a lock relies on the rule under test, that the callbacks run on this
  // thread during a frame.
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(doneCalls, 0);
  for (int frame = 0; frame < 3000 && doneCalls == 0; ++frame) {
    engine.runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Extra frames give a second completion or late progress the chance to show up before the counts
  // are checked.
  engine.runFrames(10);
  EXPECT_EQ(doneCalls, 1);
  EXPECT_FALSE(stray);
  ASSERT_FALSE(progress.empty());
  // Equal neighbours pass, so a repeated value is allowed but a step back is not.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
}

TEST(GifExportTest, ARelativeNameLandsInTheDataFolderWithItsExtension) {
  TempFolder folder;
  // Not passed to the export, yet it makes this folder the data folder, so it has to exist before
  // the export starts and live until it is done.
  Storage storage(folder.path(), folder.path());
  Engine engine;
  const Outcome out = exportAndWait(engine, rollingBall(2), "animated_screenshot");
  ASSERT_TRUE(out.ok) << out.pathOrError;
  EXPECT_EQ(std::filesystem::path(out.pathOrError), folder / "animated_screenshot.gif");
  EXPECT_TRUE(playGif(folder / "animated_screenshot.gif"));
}

TEST(GifExportTest, EveryFailureIsReportedOnceAndLeavesNoFile) {
  TempFolder folder;
  // A plain file where the first case needs a folder, so nothing can be created beneath it.
  test::writeFile(folder / "a_file", "not a folder");
  auto misshapen = std::make_shared<Clip>(*rollingBall(2));
  // The clip still claims 96 x 64, so only the second frame, at 3 x 3, contradicts it.
  misshapen->frames[1] = Image(3, 3);
  struct Case {
    const char* what;
    std::shared_ptr<const Clip> clip;
    std::filesystem::path path;
  };
  const std::vector<Case> cases = {
      {"an unwritable folder", rollingBall(2), folder / "a_file" / "clip.gif"},
      {"a missing folder", rollingBall(2), folder / "missing" / "clip.gif"},
      {"no clip", nullptr, folder / "none.gif"},
      {"frames of another size", misshapen, folder / "misshapen.gif"},
  };
  for (const Case& c : cases) {
    Engine engine;
    const Outcome out = exportAndWait(engine, c.clip, c.path.string());
    EXPECT_EQ(out.doneCalls, 1) << c.what;
    EXPECT_FALSE(out.ok) << c.what;
    // On failure the string carries the error instead of a path, and it must say something.
    EXPECT_FALSE(out.pathOrError.empty()) << c.what;
  }
  // Only the file put there by the test: no GIF, no half-written temporary.
  size_t entries = 0;
  // Walks subfolders too, so a "missing" folder created by a failed export would also be counted.
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::recursive_directory_iterator(folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

TEST(GifExportTest, AnExportStillRunningWhenTheEngineEndsNeverCompletes) {
  TempFolder folder;
  // Declared outside the engine's block, so the handler's reference stays valid even if a call
  // came after the engine had ended.
  int doneCalls = 0;
  {
    Engine engine;
    // 45 frames of 320 x 480 are meant to keep the worker busy past the end of the block, which
    // runs no frame at all.
    exportGif(rollingBall(45, 320, 480), (folder / "late.gif").string(), {}, nullptr,
              [&](bool, const std::string&) { ++doneCalls; });
  }
  EXPECT_EQ(doneCalls, 0);
  // A later engine must not pick up the completion left over from the one before.
  Engine next;
  next.runFrames(3);
  EXPECT_EQ(doneCalls, 0);
}

}  // namespace
}  // namespace platform::kit
