#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/game_scene.h"

namespace app {

struct Capture {
  int frame;
  std::filesystem::path file;
};

// What --share shares once the level has ended.
enum class ShareFormat { Png, Gif };

struct CommandLine {
  std::string scene{scenes::kGameSceneName};
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> resources;
  bool headless = false;
  int width = 540;
  int height = 960;
  // Headless runs stop after this many frames; windowed runs when given.
  std::optional<int> frames;
  std::optional<std::filesystem::path> input;
  std::vector<Capture> captures;
  // Opens the play scene on this level.
  std::optional<int> level;
  // Opens the level editor on this level of the level file.
  std::optional<int> load;
  // Plays the level's stored solution as the finger.
  bool autoplay = false;
  // Buys the level's hint as it starts (a stand-in for the hint button, and a tool for pictures).
  bool buyHint = false;
  // Keeps the in-game tutorial in headless runs and for a scripted finger, which otherwise
  // play without it.
  bool tutorial = false;
  // Presses the share panel's buttons once it shows, and reports what was shared.
  std::optional<ShareFormat> share;
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);
std::string usage();

}  // namespace app
