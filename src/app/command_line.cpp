/*
 * Turns the program's arguments into a CommandLine or into a message saying why they were refused,
 * and builds the help text. One pass over the arguments sets the plain flags directly and hands
 * each option that takes a value to its parser in a lookup table. Rules between options are
 * checked only after that pass, so the order in which options are given does not matter to them.
 * The scene list serves both the check of the chosen scene and the help, but the help's option
 * lines are written by hand and must be kept in step with the parser.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "app/scene_registry.h"
#include "platform/core/input_bounds.h"
#include "platform/kit/kit_settings.h"
#include "scenes/game_scene.h"
#include "scenes/level_editor_scene.h"

namespace app {
namespace {

std::optional<int> parsePositive(const std::string& text) {
  int value = 0;
  // from_chars skips no spaces and takes no plus sign, and it reports empty text and overflow as
  // errors. Comparing the end pointer refuses trailing characters: "12x" stops after 12, short of
  // the end.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
    return std::nullopt;
  }
  return value;
}

// "WxH", both from 1 to bounds::kMaxWindowSide: a larger picture would not fit in memory.
bool parseSize(const std::string& text, CommandLine& options) {
  // Splits at the first x: "540x960" gives "540" and "960", while "540x" leaves an empty height
  // and "5x6x7" leaves "6x7", both of which parsePositive refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  auto width = parsePositive(text.substr(0, x));
  auto height = parsePositive(text.substr(x + 1));
  if (!width || !height || *width > platform::bounds::kMaxWindowSide ||
      *height > platform::bounds::kMaxWindowSide) {
    return false;
  }
  // Written only once both sides have passed, so a refused size leaves the earlier one whole.
  options.width = *width;
  options.height = *height;
  return true;
}

// "N:FILE", N a positive frame number.
bool parseCapture(const std::string& text, CommandLine& options) {
  // The first colon ends the frame number, so the file name may hold more of them: "30:a:b.png" is
  // frame 30 and file "a:b.png".
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 == text.size()) {
    return false;
  }
  auto frame = parsePositive(text.substr(0, colon));
  if (!frame) {
    return false;
  }
  // Captures add up, several for one frame included, whereas a repeated --size or --frames
  // replaces the earlier value.
  options.captures.push_back({*frame, text.substr(colon + 1)});
  return true;
}

using ValueOption = std::function<bool(const std::string&, CommandLine&)>;

// Each entry stores its value in the options and returns false to refuse it. Some store before
// they judge, which is why the options must be dropped after a refusal, as parseCommandLine does.
// The table is built once, on the first call, and every later call returns the same map, so
// iterators from separate calls can be compared.
const std::map<std::string, ValueOption>& valueOptions() {
  static const std::map<std::string, ValueOption> table = {
      {"--scene",
       [](const std::string& v, CommandLine& o) {
         o.scene = v;
         return !v.empty();
       }},
      {"--data-dir",
       [](const std::string& v, CommandLine& o) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--resources",
       [](const std::string& v, CommandLine& o) {
         o.resources = v;
         return !v.empty();
       }},
      {"--size", parseSize},
      {"--frames",
       [](const std::string& v, CommandLine& o) {
         o.frames = parsePositive(v);
         return o.frames.has_value();
       }},
      {"--input",
       [](const std::string& v, CommandLine& o) {
         o.input = v;
         return !v.empty();
       }},
      {"--capture", parseCapture},
      {"--load",
       [](const std::string& v, CommandLine& o) {
         o.load = parsePositive(v);
         return o.load.has_value();
       }},
      {"--share",
       [](const std::string& v, CommandLine& o) {
         if (v == "png" || v == "gif") {
           o.share = v == "png" ? ShareFormat::Png : ShareFormat::Gif;
         }
         return o.share.has_value();
       }},
      {"--level",
       [](const std::string& v, CommandLine& o) {
         o.level = parsePositive(v);
         return o.level.has_value();
       }},
  };
  return table;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after the help flag, so a bad argument later in the list is still refused.
      options.help = true;
      continue;
    }
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    if (argument == "--autoplay") {
      options.autoplay = true;
      continue;
    }
    if (argument == "--buy-hint") {
      options.buyHint = true;
      continue;
    }
    if (argument == "--tutorial") {
      options.tutorial = true;
      continue;
    }
    auto option = valueOptions().find(argument);
    if (option == valueOptions().end()) {
      return {std::nullopt, "unknown option '" + argument + "' (see --help)"};
    }
    if (i + 1 == arguments.size()) {
      return {std::nullopt, argument + " needs a value (see --help)"};
    }
    // The next argument is the value whatever it looks like: "--input --headless" names a file
    // called "--headless" and sets no flag. The increment keeps the loop from reading the value as
    // an option.
    const std::string& value = arguments[++i];
    if (!option->second(value, options)) {
      const std::string expected =
          argument == "--size"
              ? "WxH, each side from 1 to " + std::to_string(platform::bounds::kMaxWindowSide)
              : "see --help";
      return {std::nullopt, "bad value '" + value + "' for " + argument + " (" + expected + ")"};
    }
  }
  // The run reads the level number without checking it when it loads the stored solution, so
  // autoplay must not get past here without one.
  if (options.autoplay && !options.level) {
    return {std::nullopt, "--autoplay needs --level N (see --help)"};
  }
  if (options.autoplay && options.input) {
    return {std::nullopt, "--autoplay and --input both drive the pointer: give one (see --help)"};
  }
  if (options.load && options.level) {
    return {std::nullopt, "--load opens the editor and --level the play scene: give one"};
  }
  // A level or an editor level decides the scene, overriding --scene wherever it stood. At most
  // one of these two branches runs, since the pair was refused above.
  if (options.level) {
    options.scene = scenes::kGameSceneName;
  }
  if (options.load) {
    options.scene = scenes::kLevelEditorSceneName;
  }
  // Checked after the overrides, so the name tested is the one the run will open.
  auto scenes = gameScenes();
  if (std::none_of(scenes.begin(), scenes.end(),
                   [&](const SceneEntry& scene) { return scene.name == options.scene; })) {
    return {std::nullopt,
            "there is no scene named '" + options.scene + "' (scenes: " + sceneNameList() + ")"};
  }
  return {options, ""};
}

std::string usage() {
  std::string text =
      "Usage: inkworks [options]\n"
      "  --scene NAME       scene to open first (default " +
      std::string(scenes::kGameSceneName) +
      ", see below)\n"
      "  --level N          play level N (opens " +
      std::string(scenes::kGameSceneName) +
      ")\n"
      "  --load N           open the level editor (" +
      std::string(scenes::kLevelEditorSceneName) +
      ") on level N\n"
      "  --autoplay         play the level's stored solution as the finger\n"
      "  --buy-hint         buy the level's hint as it starts\n"
      "  --tutorial         keep the in-game tutorial in headless runs and for --autoplay\n"
      "                     and --input, which otherwise play the level without it\n"
      "  --headless         run without a window or sound card; prints a JSON summary\n"
      "  --size WxH         size of the picture in pixels (default 540x960, at most " +
      std::to_string(platform::bounds::kMaxWindowSide) +
      " a side)\n"
      "  --frames N         stop after N frames (headless default 600)\n"
      "  --input FILE       scripted pointer, one event per line (see below)\n"
      "  --capture N:FILE   write the picture of frame N as a PNG (repeatable)\n"
      "  --share png|gif    once the level ends, share the picture or the GIF from the share\n"
      "                     panel (the GIF is made and uploaded; the summary says how it went)\n"
      "  --data-dir DIR     folder for saves and pictures (also INKWORKS_DATA_DIR)\n"
      "  --resources DIR    resource folder (default: the game's assets)\n"
      "  --help             this text\n"
      "\nScenes:\n";
  for (const SceneEntry& scene : gameScenes()) {
    std::string name(scene.name);
    // Pads the name to 19 characters so that the descriptions line up with those of the options
    // above. A name of 19 or more still gets one space: 22 characters become 23.
    name.resize(std::max<size_t>(name.size() + 1, 19), ' ');
    text += "  " + name + std::string(scene.about) + "\n";
  }
  text +=
      "\n--input lines are 'FRAME press|hold|release X Y' or 'FRAME back'. FRAME counts from 1;\n"
      "X Y are pixels of the 1080 x 1920 reference screen, whatever --size is, with the origin\n"
      "at the bottom left and y up, up to a screen past each edge. '#' starts a comment.\n"
      "The editor's keys: 'FRAME key [ctrl+][shift+]NAME' (s z y h delete left right up down)\n"
      "and 'FRAME mods none|ctrl|shift|ctrl+shift' (held from that frame on).\n"
      "\n";
  text += platform::kit::kitSettingsHelp();
  return text;
}

}  // namespace app
