#include "app/app.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/scene_registry.h"
#include "app/scripted_window_input.h"
#include "app/share_run.h"
#include "app/solution_pointer.h"
#include "app/unwatched_run.h"
#include "gameplay/game_manager.h"
#include "level/level_manager.h"
#include "level/level_solution.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/input/scripted_pointer.h"
#include "platform/input/window_input.h"
#include "platform/kit/ads.h"
#include "platform/kit/kit_settings.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"
#include "scenes/level_editor_scene.h"

namespace app {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadOptions = 2;
constexpr int kDefaultHeadlessFrames = 600;
constexpr std::chrono::duration<double> kWindowFrame{1.0 / 60.0};

// The one signal-handler state: a handler may touch nothing else. The loop reads it between
// frames, so a stopped run still ends its frame, prints its summary and closes its saves.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void requestStop(int signal) {
  stopSignal = signal;
}

// Ours replace the libraries' handlers, which only post a quit event a headless run never reads.
void stopOnSignals() {
  stopSignal = 0;
  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);
}

// 128 + the signal, as a shell reports a process the signal ended.
int exitStatusOf(int signal) {
  return 128 + signal;
}

void complain(const std::string& message) {
  std::cerr << "inkworks: " << message << "\n";
}

// The finger's script, when the options give one: a file, or the level's stored solution.
std::unique_ptr<platform::InputSource> makeScript(const CommandLine& options, std::string& error) {
  if (options.autoplay) {
    auto solution = Inkworks::LoadSolution(*options.level, &error);
    return solution ? std::make_unique<SolutionPointer>(*solution) : nullptr;
  }
  if (options.input) {
    auto script = platform::ScriptedPointer::loadFile(*options.input, &error);
    return script ? std::make_unique<platform::ScriptedPointer>(std::move(*script)) : nullptr;
  }
  return std::make_unique<platform::ScriptedPointer>();
}

// The pointer's source: the script when there is one, else the window's mouse (headless runs
// without a script have no finger at all).
std::unique_ptr<platform::InputSource> makeInput(const CommandLine& options, std::string& error) {
  bool scripted = options.autoplay || options.input;
  if (!scripted && !options.headless) {
    return std::make_unique<platform::WindowInput>();
  }
  auto script = makeScript(options, error);
  if (!script || options.headless) {
    return script;
  }
  return std::make_unique<ScriptedWindowInput>(std::move(script));
}

// The play scene opens on the level asked for; without one, on the last level chosen, and on
// the first level when nothing was chosen yet.
void selectLevel(const CommandLine& options) {
  if (options.load) {
    scenes::SetLevelEditorStartLevel(*options.load);
  }
  if (options.scene != scenes::kGameSceneName) {
    return;
  }
  if (options.level) {
    Inkworks::GameManager::SetLevelLoaded(*options.level);
  } else if (Inkworks::GameManager::LevelLoaded() == 0) {
    Inkworks::GameManager::SetLevelLoaded(1);
  }
}

// A player at the window sees our house ads unless the settings turn them off. A headless run
// has none unless INKWORKS_ADS asks, so that what it does and reports stays the same.
void chooseAds(const CommandLine& options) {
  if (!options.headless) {
    using platform::kit::AdSource;
    platform::kit::setAdSource(platform::kit::adSourceOfTheEnvironment(
        platform::kit::kitSettings().adsOn ? AdSource::HouseAds : AdSource::None));
  }
}

bool captureDue(const CommandLine& options, int frame) {
  return std::ranges::any_of(options.captures,
                             [frame](const Capture& capture) { return capture.frame == frame; });
}

// Writes the pictures asked of the frame just run; false if one could not be written.
bool writeCaptures(const CommandLine& options, int frame, const platform::Renderer& renderer) {
  bool allWritten = true;
  for (const Capture& capture : options.captures) {
    if (capture.frame != frame) {
      continue;
    }
    std::string error;
    if (!platform::savePng(renderer.captureScreen(), capture.file, &error)) {
      complain("could not write the picture of frame " + std::to_string(frame) + " to " +
               capture.file.string() + ": " + error);
      allWritten = false;
    }
  }
  return allWritten;
}

void printSummary(const platform::Engine& engine, int frames) {
  platform::Json summary = {{"scene", engine.activeSceneName()}, {"frames", frames}};
  for (const auto& [key, value] : platform::RunReport::fields().items()) {
    summary[key] = value;
  }
  std::cout << summary.dump() << std::endl;
}

// The level has been built by the end of the first frame, so its hint can be bought then.
void buyHint(platform::Engine& engine) {
  auto* session = engine.world().findObjectOfType<Inkworks::GameManager>();
  bool bought = session != nullptr && session->ShowHint();
  platform::RunReport::set("hintBought", bought);
  if (!bought) {
    complain("the hint could not be bought: too few hearts, no level record or no hint picture");
  }
}

}  // namespace

int run(const CommandLine& options) {
  auto dataFolder = platform::resolveDataFolder(options.dataDir);
  if (!dataFolder) {
    complain("no usable data folder (see the line above); give one with --data-dir");
    return kExitFailure;
  }
  platform::Storage storage(*dataFolder, options.resources.value_or(INKWORKS_DEFAULT_RESOURCES));

  // Checked before anything is chosen or saved, so a refused run leaves the saves as they were.
  if (options.level && !Inkworks::LevelManager::FindLevel(*options.level)) {
    complain("no record of level " + std::to_string(*options.level) +
             " could be read from the level file " +
             std::string(Inkworks::LevelManager::LEVELS_RESOURCE) + " (" +
             std::to_string(Inkworks::LevelManager::GetTotalLevelCount()) +
             " pieces; a broken one is named above); give one of its levels");
    return kExitBadOptions;
  }
  std::string error;
  auto input = makeInput(options, error);
  if (!input) {
    complain(error);
    return kExitBadOptions;
  }
  auto display = platform::createDisplay(
      {.headless = options.headless,
       .width = options.width,
       .height = options.height,
       // A headless picture is the same however many frames were drawn before it.
       .exactLines = options.headless},
      &error);
  if (!display) {
    complain(error + (options.headless ? "" : " (try --headless)"));
    return kExitFailure;
  }
  platform::AudioDevice audio(options.headless ? platform::AudioDevice::Output::Silent
                                               : platform::AudioDevice::Output::Speakers);

  platform::Engine engine({.fixedFrameTime = options.headless});
  // A headless run's pictures show the level itself, and its clip is drawn only when it is to
  // be shared.
  app::SetRunAudience(
      engine,
      {.tutorial = options.tutorial || !(options.headless || options.autoplay || options.input),
       .recording = !options.headless || options.share == ShareFormat::Gif});
  // The choice is the engine's to keep for the run.
  selectLevel(options);
  chooseAds(options);
  platform::Renderer& renderer =
      platform::addStandardSystems(engine,
                                   {.input = std::move(input), .display = std::move(display)})
          .renderer;
  // Nobody watches a headless run: only the frames captured are drawn.
  renderer.setDrawEveryFrame(!options.headless);
  registerScenes(engine);
  platform::RunReport::clear();
  if (!engine.loadSceneNow(options.scene)) {
    complain("there is no scene named '" + options.scene + "'");
    return kExitBadOptions;
  }

  const int frameLimit = options.frames.value_or(options.headless ? kDefaultHeadlessFrames : 0);
  bool capturesWritten = true;
  std::optional<ShareRun> share;
  if (options.share) {
    share.emplace(*options.share);
  }
  int frames = 0;
  auto last = std::chrono::steady_clock::now();
  auto nextFrame = last;
  stopOnSignals();
  // A share under way outlasts the frame limit: the GIF's export and upload end on their own.
  auto sharing = [&] { return share && share->busy(); };
  while (!engine.quitRequested() && stopSignal == 0 &&
         (frameLimit == 0 || frames < frameLimit || sharing())) {
    if (frameLimit != 0 && frames >= frameLimit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto now = std::chrono::steady_clock::now();
    if (captureDue(options, frames + 1)) {
      renderer.requestDraw();
    }
    engine.runFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
    if (frames == 1 && options.buyHint) {
      buyHint(engine);
    }
    capturesWritten = writeCaptures(options, frames, renderer) && capturesWritten;
    if (share) {
      share->afterFrame(engine);
    }
    if (!options.headless) {
      // Without vertical sync the window would spin; a phone shows 60 frames a second. The
      // frames keep a fixed beat: a frame that ran late is made up by the next one's shorter
      // wait, and only a frame later than a whole beat starts the beat afresh.
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(kWindowFrame);
      auto after = std::chrono::steady_clock::now();
      if (after > nextFrame + kWindowFrame) {
        nextFrame = after;
      }
      std::this_thread::sleep_until(nextFrame);
    }
  }
  if (share) {
    share->report(engine);
  }
  if (options.headless) {
    printSummary(engine, frames);
  }
  if (stopSignal != 0) {
    return exitStatusOf(stopSignal);
  }
  return capturesWritten ? 0 : kExitFailure;
}

}  // namespace app
