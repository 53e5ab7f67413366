#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/core/main_loop.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace platform {

struct EngineOptions {
  // Headless runs advance every clock by exactly 1/60 s per frame, for repeatable results.
  bool fixedFrameTime = true;
  // At most this many physics steps catch up in one slow frame.
  int maxStepsPerFrame = 5;
};

// Runs the frame loop over one world. Only one engine exists at a time; game code reaches it
// through Engine::current(). It owns everything of the run: the world, the systems, the clocks
// and the per-run services, so the next engine starts from nothing.
class Engine {
 public:
  using SceneBuilder = std::function<void(World&)>;

  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  // Per-run state of the modules (see Services); gone at shutdown, after the world and systems.
  Services& services() { return services_; }
  const EngineOptions& options() const { return options_; }
  // Where other threads post work for the main loop; closed when the engine ends.
  const std::shared_ptr<MainLoopQueue>& mainLoop() const { return mainLoop_; }

  void registerScene(std::string name, SceneBuilder build);
  bool hasScene(const std::string& name) const { return scenes_.contains(name); }
  // Loads at the end of the current frame. Unknown names are refused with a log line.
  bool loadScene(const std::string& name);
  // Loads at once; for start-up and tests, never from inside a frame.
  bool loadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  uint64_t sceneLoadCount() const { return sceneLoads_; }

  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }
  size_t systemCount() const { return systems_.size(); }
  template <class T>
  T* findSystem() const {
    for (const auto& system : systems_) {
      if (auto* found = dynamic_cast<T*>(system.get())) {
        return found;
      }
    }
    return nullptr;
  }

  // One frame. With a fixed frame time the argument is ignored.
  void runFrame(double realDeltaSeconds = Time::kFixedDeltaTime);
  void runFrames(int count);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void advanceClocks(double realDeltaSeconds);
  void stepPhysics();
  void performSceneLoad(const std::string& name);

  EngineOptions options_;
  TimeState time_;
  Services services_;
  std::shared_ptr<MainLoopQueue> mainLoop_ = std::make_shared<MainLoopQueue>();
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::optional<std::string> requestedScene_;
  uint64_t sceneLoads_ = 0;
  double physicsDebt_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace platform
