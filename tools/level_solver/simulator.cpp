#include "simulator.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/scene_registry.h"
#include "app/solution_pointer.h"
#include "app/unwatched_run.h"
#include "gameplay/ball_controller.h"
#include "gameplay/end_picture.h"
#include "gameplay/game_manager.h"
#include "gameplay/ink_supply.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"
#include "services/screenshot_sharer.h"

namespace level_solver {

namespace fs = std::filesystem;

namespace {

// Slower than this, in world units per second, a body counts as resting.
constexpr float kRestSpeed = 0.02f;
// Everything resting this many frames after the last stroke: nothing will move again.
constexpr int kRestFrames = 20;

// The finger of the candidate being played, chosen after the scene is built.
class CandidateFinger final : public platform::InputSource {
 public:
  void replay(const Inkworks::LevelSolution& candidate) {
    pointer_ = std::make_unique<app::SolutionPointer>(candidate);
  }

  void poll(std::uint64_t frame, std::vector<platform::InputEvent>& events) override {
    if (pointer_) {
      pointer_->poll(frame, events);
    }
  }

 private:
  std::unique_ptr<app::SolutionPointer> pointer_;
};

// A data folder of its own, so no saved progress changes the scene. In memory where the system
// has a memory file system: a won candidate's saves are synced, and nobody keeps them.
fs::path scratchFolder() {
  std::error_code error;
  const fs::path memory = "/dev/shm";
  const fs::path root = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
  return root / ("inkworks-solver-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::random_device{}()));
}

int lastReleaseFrame(const Inkworks::LevelSolution& candidate) {
  int last = 0;
  for (const Inkworks::SolutionStroke& stroke : candidate.strokes) {
    last = std::max(last, stroke.startFrame + static_cast<int>(stroke.points.size()) + 1);
  }
  return last;
}

float radiusOf(const Inkworks::BallController& character) {
  const auto* circle = character.getComponent<platform::CircleCollider2D>();
  return circle != nullptr ? circle->radius() : 0.0f;
}

// The gap between the two closest characters' edges.
float closestGap(const std::vector<Inkworks::BallController*>& characters) {
  float closest = INFINITY;
  for (size_t i = 0; i < characters.size(); ++i) {
    for (size_t j = i + 1; j < characters.size(); ++j) {
      platform::Vector3 a = characters[i]->transform().position();
      platform::Vector3 b = characters[j]->transform().position();
      float gap =
          std::hypot(a.x - b.x, a.y - b.y) - radiusOf(*characters[i]) - radiusOf(*characters[j]);
      closest = std::min(closest, std::max(gap, 0.0f));
    }
  }
  return closest;
}

bool everythingRests(platform::World& world) {
  return std::ranges::all_of(world.findObjectsOfType<platform::Rigidbody2D>(), [](auto* body) {
    if (body->bodyType() != platform::BodyType::Dynamic) {
      return true;
    }
    platform::Vector2 v = body->velocity();
    return std::hypot(v.x, v.y) < kRestSpeed;
  });
}

// Runs the built scene with the finger playing `candidate`.
Outcome run(platform::Engine& engine, const Inkworks::LevelSolution& candidate) {
  const int restFrom = lastReleaseFrame(candidate) + 1;
  Outcome outcome;
  outcome.closest = INFINITY;
  const auto* tank = engine.world().findObjectOfType<Inkworks::InkSupply>();
  const float inkAtStart = tank != nullptr ? tank->InkTank() : 0;
  int resting = 0;
  double gapSum = 0;
  float gap = INFINITY;
  for (int frame = Simulator::kFirstFingerFrame; frame <= Simulator::kFrameLimit; ++frame) {
    engine.runFrame();
    outcome.frames = frame;
    platform::World& world = engine.world();
    const auto* session = world.findObjectOfType<Inkworks::GameManager>();
    const auto* ink = world.findObjectOfType<Inkworks::InkSupply>();
    if (session == nullptr || ink == nullptr) {
      break;
    }
    outcome.inkUsed = inkAtStart - ink->InkTank();
    gap = closestGap(world.findObjectsOfType<Inkworks::BallController>());
    outcome.closest = std::min(outcome.closest, gap);
    gapSum += std::isfinite(gap) ? gap : 0;
    if (session->win || session->gameOver) {
      outcome.win = session->win;
      outcome.lost = session->gameOver;
      break;
    }
    resting = frame >= restFrom && everythingRests(world) ? resting + 1 : 0;
    if (resting >= kRestFrames) {
      break;
    }
  }
  if (outcome.win) {
    outcome.closest = 0;
  } else {
    const int played = outcome.frames - Simulator::kFirstFingerFrame + 1;
    const int held = Simulator::kFrameLimit - outcome.frames;
    gapSum += std::isfinite(gap) ? static_cast<double>(gap) * held : 0;
    outcome.meanGap = static_cast<float>(gapSum / (played + held));
  }
  return outcome;
}

bool readAll(int fd, void* into, size_t count) {
  auto* at = static_cast<char*>(into);
  while (count > 0) {
    ssize_t got = ::read(fd, at, count);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    at += got;
    count -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

struct Simulator::Parts {
  explicit Parts(const fs::path& resources) : data(scratchFolder()), storage(data, resources) {}
  ~Parts() {
    engine.reset();
    std::error_code ignored;
    fs::remove_all(data, ignored);
  }

  fs::path data;
  platform::Storage storage;
  std::unique_ptr<platform::Engine> engine;
  CandidateFinger* finger = nullptr;
  int level = 0;
  std::int64_t frames = 0;
};

Simulator::Simulator(const fs::path& resources) : parts_(std::make_unique<Parts>(resources)) {}

Simulator::~Simulator() = default;

std::int64_t Simulator::framesSimulated() const {
  return parts_->frames;
}

void Simulator::prepare(int level) {
  parts_->engine.reset();
  parts_->engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  auto finger = std::make_unique<CandidateFinger>();
  parts_->finger = finger.get();
  // The game's own headless screen, so the finger's screen points round-trip as in a replay.
  platform::Renderer& renderer =
      platform::addStandardSystems(
          *parts_->engine,
          {.input = std::move(finger),
           .display = platform::createDisplay({.headless = true, .exactLines = true})})
          .renderer;
  renderer.setDrawEveryFrame(false);
  app::PlayUnwatched(*parts_->engine);
  app::registerScenes(*parts_->engine);
  Inkworks::GameManager::SetLevelLoaded(level);
  parts_->engine->loadSceneNow(std::string(scenes::kGameSceneName));
  // The level is placed in the first frame, which no finger touches (strokes start later).
  parts_->engine->runFrame();
  // Nobody shares a candidate's end: the screen-sized capture a level's end takes, drawn after
  // the frame that decided it, was most of what each copy wrote to memory.
  if (const auto& sharer = Inkworks::ScreenshotSharer::Instance) {
    sharer->disableSharing = true;
  }
  // The end picture every candidate's play ends with draws the world: the textures it needs
  // are made here once, not in every copy.
  if (const platform::Camera* camera = platform::Camera::main()) {
    auto size = Inkworks::EndPicture::SizeFor(renderer.display().outputWidth(),
                                              renderer.display().outputHeight());
    platform::RenderTarget target(renderer, size.width, size.height);
    renderer.renderWorld(*camera, target);
  }
  // What the scenes played before left free goes back to the system: every fork copies the
  // page tables of all that is mapped.
  malloc_trim(0);
  parts_->level = level;
}

Outcome Simulator::play(int level, const Inkworks::LevelSolution& candidate) {
  for (const Inkworks::SolutionStroke& stroke : candidate.strokes) {
    if (stroke.startFrame < kFirstFingerFrame || stroke.points.empty()) {
      throw std::invalid_argument("a candidate's strokes start in frame 2 or later, with points");
    }
  }
  if (parts_->level != level || !parts_->engine) {
    prepare(level);
  }
  int channel[2];
  if (pipe(channel) != 0) {
    throw std::runtime_error(std::string("no pipe for a candidate: ") + std::strerror(errno));
  }
  pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error(std::string("cannot play a candidate: ") + std::strerror(errno));
  }
  if (child == 0) {
    // The copy plays the candidate and is thrown away: every candidate starts from the same
    // freshly built scene, whatever was played before. Its saves go to a folder of its own.
    ::close(channel[0]);
    fs::path saves = scratchFolder();
    Outcome outcome;
    {
      platform::Storage own(saves, parts_->storage.resources().root());
      parts_->finger->replay(candidate);
      outcome = run(*parts_->engine, candidate);
    }
    std::error_code ignored;
    fs::remove_all(saves, ignored);
    bool sent = ::write(channel[1], &outcome, sizeof outcome) == sizeof outcome;
    _exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  Outcome outcome;
  bool received = readAll(channel[0], &outcome, sizeof outcome);
  ::close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!received) {
    throw std::runtime_error("a candidate's play ended without an outcome");
  }
  parts_->frames += outcome.frames;
  return outcome;
}

}  // namespace level_solver
