/*
 * Runs the built program as a separate process and judges it from outside, by exit status, printed
 * JSON summary and written pictures. Most tests go through runGame(); the signal test forks by
 * itself because it needs the process id while the run is still going. Saves and pictures go into
 * a temporary folder owned by the fixture, so runs within one test share saved data unless they
 * are given subfolders.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "platform/core/json.h"
#include "platform/render/image.h"
#include "run_game.h"
#include "scenes/art/palette.h"

namespace {

namespace fs = std::filesystem;
using app::test::runGame;
using app::test::RunResult;

class HeadlessRunTest : public ::testing::Test {
 protected:
  std::string dataDir() const { return "--data-dir " + folder_.path().string(); }

  // Unique per run, so suites of two checkouts running at once never share a folder.
  platform::test::TempFolder folder_;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// callers must check for that before they compare two files.
std::string fileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(HeadlessRunTest, TheDemoIsRepeatableAndWritesItsPicture) {
  std::string demo = std::string(INKWORKS_SOURCE_DIR) + "/scripts/demo-strokes.txt";
  std::string picture = (folder_ / "end.png").string();
  std::string arguments =
      "--headless --scene Sandbox --frames 200 --input " + demo + " " + dataDir();

  // Only the first run captures, and both use the same data folder. Equal output therefore also
  // shows that neither the capture nor anything saved by the first run alters the summary.
  RunResult first = runGame(arguments + " --capture 200:" + picture);
  RunResult second = runGame(arguments);

  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(first.output, second.output);
  platform::Json summary = platform::Json::parse(first.output);
  EXPECT_EQ(summary["scene"], "Sandbox");
  EXPECT_EQ(summary["frames"], 200);
  EXPECT_EQ(summary["linesDrawn"], 2);
  EXPECT_TRUE(fs::is_regular_file(picture));
}

// On a screen of another shape than the game's, the bars beside the picture are paper too.
TEST_F(HeadlessRunTest, TheBarsOfOtherScreenShapesArePaper) {
  // The ratios 0.45 and 0.75 lie on either side of the 0.5625 of a 270x480 picture, so one screen
  // is narrower and the other wider than that.
  for (auto [width, height] : {std::pair{1080, 2400}, {768, 1024}}) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    fs::path picture = folder_ / (size + ".png");
    RunResult result = runGame("--headless --level 1 --frames 2 --size " + size +
                               " --capture 2:" + picture.string() + " " + dataDir());
    ASSERT_EQ(result.status, 0) << result.output;
    auto frame = platform::loadImageFile(picture);
    ASSERT_TRUE(frame);
    // Two opposite corners are sampled, for example (0, 0) and (1079, 2399). The tolerance of 0.01
    // is about two and a half steps of an 8-bit channel, enough for rounding but not for another
    // colour.
    for (auto [x, y] : {std::pair{0, 0}, {width - 1, height - 1}}) {
      platform::Color corner = frame->pixel(x, y);
      EXPECT_NEAR(corner.r, scenes::art::kPaper.r, 0.01f) << x << ", " << y;
      EXPECT_NEAR(corner.g, scenes::art::kPaper.g, 0.01f) << x << ", " << y;
      EXPECT_NEAR(corner.b, scenes::art::kPaper.b, 0.01f) << x << ", " << y;
    }
  }
}

// A headless run draws only the frames it captures. Drawing every frame instead (a capture due
// on each) must change nothing: the summary, the pictures kept and the end picture written at
// the win stay the same bytes.
TEST_F(HeadlessRunTest, DrawingOnlyTheCapturedFramesChangesNothing) {
  constexpr int kFrames = 240;
  // The last frame is among those kept, so the state at the very end is compared as well.
  const std::vector<int> kept = {45, 150, kFrames};
  auto play = [&](const std::string& name, bool drawEveryFrame) {
    // Each run gets its own data folder, so the second does not start from progress saved by the
    // first.
    fs::path folder = folder_ / name;
    fs::create_directories(folder);
    std::string arguments = "--headless --level 1 --autoplay --size 270x480 --frames " +
                            std::to_string(kFrames) + " --data-dir " + folder.string();
    for (int frame = 1; frame <= kFrames; ++frame) {
      bool keep = std::ranges::find(kept, frame) != kept.end();
      if (keep || drawEveryFrame) {
        // Frames not kept all overwrite one scratch file: drawing every frame makes 240 captures
        // but leaves only three numbered pictures and the scratch.
        fs::path file = folder / (keep ? std::to_string(frame) + "-frame.png" : "scratch.png");
        arguments += " --capture " + std::to_string(frame) + ":" + file.string();
      }
    }
    RunResult result = runGame(arguments, false);
    // A fatal ASSERT cannot be used here, because it returns without a value and this lambda
    // returns the output.
    EXPECT_EQ(result.status, 0) << name;
    return result.output;
  };

  std::string everyFrame = play("every", true);
  std::string capturedOnly = play("captured", false);

  EXPECT_EQ(capturedOnly, everyFrame);
  // Without a win within the 240 frames there would be no end picture to compare.
  EXPECT_EQ(platform::Json::parse(capturedOnly)["win"], true) << capturedOnly;
  // No --capture names this file: it is the end picture that the run writes by itself.
  std::vector<std::string> pictures = {"1.png"};
  for (int frame : kept) {
    pictures.push_back(std::to_string(frame) + "-frame.png");
  }
  for (const std::string& picture : pictures) {
    std::string drawn = fileBytes(folder_ / "every" / picture);
    // Two missing files would compare as equal, so emptiness is ruled out first.
    EXPECT_FALSE(drawn.empty()) << picture;
    // Compared inside EXPECT_TRUE so that a failure prints the picture's name and not its raw
    // bytes.
    EXPECT_TRUE(drawn == fileBytes(folder_ / "captured" / picture)) << picture;
  }
}

TEST_F(HeadlessRunTest, OptionsThatCannotBeHonouredAreRefusedClearly) {
  fs::path badScript = folder_ / "bad.txt";
  std::ofstream(badScript) << "1 press 10 10\n2 wiggle 3 4\n";
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--headless --scene Nowhere", "no scene named 'Nowhere'"},
      {"--headless --input " + badScript.string(), "line 2"},
      {"--headless --input " + (folder_ / "missing.txt").string(), "missing.txt"},
      {"--frames zero", "bad value 'zero' for --frames"},
      {"--headless --input " + folder_.path().string(), "is a folder; give a file"},
      {"--headless --input /dev/zero", "/dev/zero is not a regular file"},
  };
  // A folder and an endless device are among the inputs: reading /dev/zero to its end would never
  // finish, so it has to be refused before it is read.
  for (const Case& c : cases) {
    RunResult result = runGame(c.arguments + " " + dataDir());
    EXPECT_EQ(result.status, 2) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n"
                                                                << result.output;
  }
}

// The level is checked before anything is chosen: the next plain play run still opens level 1.
TEST_F(HeadlessRunTest, ALevelTheFileLacksIsRefusedBeforeAnythingIsSaved) {
  for (const char* options : {"--level 99", "--level 99 --autoplay"}) {
    RunResult refused = runGame("--headless " + std::string(options) + " " + dataDir());
    EXPECT_EQ(refused.status, 2) << options << "\n" << refused.output;
    EXPECT_NE(refused.output.find("no record of level 99"), std::string::npos) << refused.output;
  }
  // Uses the same data folder as the refused runs, so a level 99 saved by either of them would
  // show here.
  RunResult plain = runGame("--headless --scene GameScene --frames 1 " + dataDir(), false);
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(platform::Json::parse(plain.output)["level"], 1);
}

// `timeout` and Ctrl-C must end a run as a shell expects, after its summary.
TEST_F(HeadlessRunTest, SigtermAndSigintEndTheRunWithItsSummary) {
  // A shell reports 128 plus the signal number: SIGTERM is 15, giving 143, and SIGINT is 2, giving
  // 130.
  for (auto [signal, status] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}}) {
    SCOPED_TRACE(signal);
    // The picture of frame 1 is written inside the frame loop, so once it exists the run
    // listens for signals.
    const fs::path started = folder_ / ("started" + std::to_string(signal) + ".png");
    const std::string capture = "1:" + started.string();
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Only standard output goes into the pipe, so error messages do not mix with the JSON parsed
      // below. The original descriptors are closed because the duplicate is enough.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(INKWORKS_APP_PATH, INKWORKS_APP_PATH, "--headless", "--scene", "GameScene", "--frames",
            "100000000", "--capture", capture.c_str(), "--data-dir", folder_.path().c_str(),
            nullptr);
      // Reached only if execl() fails. _exit() ends the child without running the test program's
      // exit handlers or flushing its copied buffers a second time.
      _exit(127);
    }
    // The parent must give up its write end, or the read loop below would wait forever for an end
    // of file.
    close(out[1]);
    // Waits at most 600 x 100 ms, one minute, and goes on as soon as the picture exists.
    for (int wait = 0; wait < 600 && !fs::exists(started); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(fs::exists(started)) << "the run never reached its first frame";
    kill(child, signal);
    std::string output;
    char buffer[4096];
    // Reads until the child closes its end. Emptying the pipe before waitpid() matters: a child
    // blocked on a full pipe could not exit.
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
      output.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int exit = 0;
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    // A run killed by the signal's default action has no exit status; this tells it apart from one
    // that handled the signal and returned.
    ASSERT_TRUE(WIFEXITED(exit)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(exit), status);
    platform::Json summary = platform::Json::parse(output);
    EXPECT_EQ(summary["scene"], "GameScene");
    EXPECT_GE(summary["frames"].get<int>(), 1);
    // Fewer frames than asked for shows that the signal ended the run, not the frame limit.
    EXPECT_LT(summary["frames"].get<int>(), 100000000);
  }
}

}  // namespace
