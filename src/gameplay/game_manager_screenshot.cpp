// The end picture: the level as it ended, small enough for a level button.
#include <memory>

#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/storage/storage.h"

namespace Inkworks {

// Multiplying before dividing keeps the aspect in whole numbers: for a 1080 by 1920 screen, 1080 /
// 1920 first would give 0. The remainder of the division is dropped.
GameManager::PictureSize GameManager::ScreenshotSize(int screenWidth, int screenHeight) {
  // No division by zero: a screen without height gives a width of 0.
  if (screenHeight <= 0) {
    return {0, kScreenshotHeight};
  }
  return {screenWidth * kScreenshotHeight / screenHeight, kScreenshotHeight};
}

std::string GameManager::ScreenshotFileName() const {
  // Wins get a file per level, such as "12.png"; all losses share one name.
  return win ? std::to_string(LevelLoaded()) + ".png" : failedScreenshotName;
}

platform::Sequence GameManager::CRTakeScreenshot() {
  auto* renderer = platform::Engine::current().findSystem<platform::Renderer>();
  if (renderer == nullptr) {
    platform::log::warning("End picture skipped: nothing renders in this run.");
    co_return;
  }
  PictureSize size =
      ScreenshotSize(renderer->display().outputWidth(), renderer->display().outputHeight());
  // Owned by the coroutine, so the target stays alive across the waits below.
  auto target = std::make_unique<platform::RenderTarget>(*renderer, size.width, size.height);
  co_await platform::endOfFrame();
  if (const platform::Camera* camera = platform::Camera::main()) {
    renderer->renderWorld(*camera, *target);
  }
  // Two more frames pass between drawing into the target and reading it back.
  co_await platform::nextFrame();
  co_await platform::nextFrame();
  platform::Image picture = target->readPixels();
  // The pixels are already in `picture`, so the target can go before the file is written.
  target.reset();
  // The name is worked out after the waits, so `win` and the selected level must still be those of
  // the ended level.
  auto file = platform::Storage::current().dataFolder() / ScreenshotFileName();
  std::string error;
  if (!platform::savePng(picture, file, &error)) {
    // The level has ended all the same; only the picture on its button is missing.
    platform::log::warning("End picture " + file.string() + " was not written: " + error);
  }
}

}  // namespace Inkworks
