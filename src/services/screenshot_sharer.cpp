/*
 * Follows the game's state to start a clip recording when play begins, then stops it and takes a
 * still picture when the game ends. Both results are kept as shared pointers to constant data, so
 * a reader may hold one after a newer game replaces it here. Work that must wait for time or
 * frames runs in sequences, and recording_ tells the stopping sequence whether there is still a
 * recording to fetch.
 */
#include "services/screenshot_sharer.h"

#include <cmath>

#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/run_long.h"
#include "platform/kit/clip_recorder.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "services/premium_features_manager.h"

namespace Inkworks {

void ScreenshotSharer::awake() {
  // The kit is asked only when keepFirstInstance() returns true. The flag is raised here and not
  // lowered, so a value of true set beforehand stays.
  if (platform::keepFirstInstance(Instance, *this) && !platform::kit::isSharingEnabled()) {
    disableSharing = true;
  }
}

void ScreenshotSharer::onEnable() {
  stateChanged_ =
      GameManager::GameStateChanged.subscribe([this](GameState newState, GameState oldState) {
        GameManager_GameStateChanged(newState, oldState);
      });
  gameEnded_ = GameManager::GameEnded.subscribe(
      [this](bool isWin, bool isFirstWin) { GameEnd(isWin, isFirstWin); });
}

void ScreenshotSharer::onDisable() {
  stateChanged_.reset();
  gameEnded_.reset();
}

void ScreenshotSharer::onDestroy() {
  recordedClip_.reset();
}

bool ScreenshotSharer::Active() const {
  const auto& premium = PremiumFeaturesManager::Instance;
  return premium && premium->enablePremiumFeatures && !disableSharing;
}

bool ScreenshotSharer::Records() const {
  return sharedImageFormat == SharedImageType::GIF || sharedImageFormat == SharedImageType::Both;
}

bool ScreenshotSharer::Captures() const {
  return sharedImageFormat == SharedImageType::PNG || sharedImageFormat == SharedImageType::Both;
}

// A gifLength of 2.5 gives 2 seconds and 3.5 gives 4.
platform::kit::ClipSettings ScreenshotSharer::RecorderSettings() const {
  // The default rounding mode takes halves to the even neighbour.
  return {.fps = gifFps,
          .seconds = std::nearbyint(gifLength),
          .width = gifWidth,
          .autoHeight = gifAutoHeight,
          .height = gifHeight};
}

void ScreenshotSharer::GameManager_GameStateChanged(GameState newState, GameState /*oldState*/) {
  if (newState != GameState::Playing || !Active() || !Records()) {
    return;
  }
  // Dropped before the new recording starts, so the last game's clip is not offered as this one's.
  recordedClip_.reset();
  platform::kit::startRecording(RecorderSettings());
  recording_ = true;
}

void ScreenshotSharer::GameEnd(bool /*isWin*/, bool /*isFirstWin*/) {
  if (!Active()) {
    return;
  }
  if (Records()) {
    // Recording goes on for half a second, so the clip also shows the moment after the end.
    startSequence(CRStopRecording(0.5f));
  }
  if (Captures()) {
    startSequence(CRCaptureScreenshot());
  }
}

platform::Sequence ScreenshotSharer::CRStopRecording(float delay) {
  co_await platform::wait(delay);
  // Guards against a second stop: the first one to pass clears the flag, and a later one leaves
  // the clip alone.
  if (!recording_) {
    co_return;
  }
  recording_ = false;
  // A scene load in the meantime ended the recording already and kept its frames.
  platform::kit::stopRecording();
  recordedClip_ = platform::kit::recordedClip();
}

platform::Sequence ScreenshotSharer::CRCaptureScreenshot() {
  auto* renderer = platform::Engine::current().findSystem<platform::Renderer>();
  if (renderer == nullptr) {
    co_return;
  }
  co_await platform::endOfFrame();
  const platform::Display& display = renderer->display();
  // The target is owned by the sequence, so it lives across both frame waits below until its
  // pixels are read. Until then CapturedScreenshot() still gives the earlier picture, or null.
  auto target = std::make_unique<platform::RenderTarget>(*renderer, display.outputWidth(),
                                                         display.outputHeight());
  if (const platform::Camera* camera = platform::Camera::main()) {
    renderer->renderWorld(*camera, *target);
  }
  co_await platform::nextFrame();
  co_await platform::nextFrame();
  capturedScreenshot_ = std::make_shared<const platform::Image>(target->readPixels());
}

}  // namespace Inkworks
