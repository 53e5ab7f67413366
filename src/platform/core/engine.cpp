#include "platform/core/engine.h"

#include <cassert>

#include "platform/core/log.h"

namespace platform {
namespace {
Engine* currentEngine = nullptr;
// A step is due when this little short of a whole step remains, so float sums don't skip one.
constexpr double kStepSlack = 1e-7;
}  // namespace

Engine::Engine(EngineOptions options) : options_(options), world_(std::make_unique<World>(time_)) {
  assert(!currentEngine && "only one engine at a time");
  currentEngine = this;
}

Engine::~Engine() {
  // Workers still running find nobody to hand their results to.
  mainLoop_->close();
  // The world goes first: components' onDestroy hooks may still talk to the systems, and reach
  // the world itself, so it is emptied before it goes.
  world_->destroyAll();
  world_.reset();
  systems_.clear();
  // While still current, so that a service's destructor finds the engine it belongs to.
  services_.clear();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  assert(currentEngine && "no engine is running");
  return *currentEngine;
}

bool Engine::exists() {
  return currentEngine != nullptr;
}

void Engine::registerScene(std::string name, SceneBuilder build) {
  scenes_[std::move(name)] = std::move(build);
}

bool Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::error("There is no scene named '" + name + "'.");
    return false;
  }
  requestedScene_ = name;
  return true;
}

bool Engine::loadSceneNow(const std::string& name) {
  assert(!inFrame_ && "loadSceneNow inside a frame; use loadScene");
  if (!hasScene(name)) {
    log::error("There is no scene named '" + name + "'.");
    return false;
  }
  performSceneLoad(name);
  return true;
}

void Engine::performSceneLoad(const std::string& name) {
  world_->unloadScene();
  world_->purge();
  for (const auto& system : systems_) {
    system->sceneUnloaded();
  }
  activeScene_ = name;
  ++sceneLoads_;
  world_->beginBuild();
  scenes_.at(name)(*world_);
  world_->endBuild();
}

void Engine::advanceClocks(double realDeltaSeconds) {
  double delta = options_.fixedFrameTime ? Time::kFixedDeltaTime : realDeltaSeconds;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(delta);
  time_.deltaTime = static_cast<float>(delta * time_.timeScale);
  time_.realTime += delta;
  time_.gameTime += delta * time_.timeScale;
  physicsDebt_ += delta * time_.timeScale;
}

void Engine::stepPhysics() {
  int steps = 0;
  while (physicsDebt_ + kStepSlack >= Time::kFixedDeltaTime && steps < options_.maxStepsPerFrame) {
    physicsDebt_ -= Time::kFixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    world_->runFixedUpdates();
    for (const auto& system : systems_) {
      system->physicsStep(Time::kFixedDeltaTime);
    }
    time_.inFixedStep = false;
  }
  if (steps == options_.maxStepsPerFrame && physicsDebt_ >= Time::kFixedDeltaTime) {
    // Far behind (a stall): drop the debt rather than spiral.
    physicsDebt_ = 0;
  }
}

void Engine::runFrame(double realDeltaSeconds) {
  inFrame_ = true;
  advanceClocks(realDeltaSeconds);
  for (const auto& system : systems_) {
    system->sampleInput();
  }
  world_->runStarts();
  stepPhysics();
  world_->runUpdates();
  world_->scheduler().resumeDue();
  mainLoop_->runPosted();
  world_->runLateUpdates();
  for (const auto& system : systems_) {
    system->render();
  }
  world_->scheduler().resumeEndOfFrame();
  world_->runDeferredDestroys();
  if (requestedScene_) {
    std::string name = std::move(*requestedScene_);
    requestedScene_.reset();
    performSceneLoad(name);
  }
  world_->purge();
  inFrame_ = false;
}

void Engine::runFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) {
    runFrame();
  }
}

}  // namespace platform
