#include "gameplay/end_picture.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/storage/storage.h"

namespace Inkworks {

EndPicture::Size EndPicture::SizeFor(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) {
    return {0, kHeight};
  }
  return {screenWidth * kHeight / screenHeight, kHeight};
}

platform::Sequence EndPicture::Take(std::string fileName) {
  auto* renderer = platform::Engine::current().findSystem<platform::Renderer>();
  if (renderer == nullptr) {
    platform::log::warning("End picture skipped: nothing renders in this run.");
    co_return;
  }
  Size size = SizeFor(renderer->display().outputWidth(), renderer->display().outputHeight());
  auto target = std::make_unique<platform::RenderTarget>(*renderer, size.width, size.height);
  co_await platform::endOfFrame();
  if (const platform::Camera* camera = platform::Camera::main()) {
    renderer->renderWorld(*camera, *target);
  }
  co_await platform::nextFrame();
  co_await platform::nextFrame();
  platform::Image picture = target->readPixels();
  target.reset();
  auto file = platform::Storage::current().dataFolder() / fileName;
  // Encoding and the syncs of the safe write take longer than a frame may, so a thread of their
  // own does them while the frames go on. Ending this sequence early (a scene load, the end of
  // the run) waits for the thread: the file is always whole.
  std::future<std::string> written =
      std::async(std::launch::async, [picture = std::move(picture), file] {
        std::string error;
        return platform::savePng(picture, file, &error) ? std::string() : error;
      });
  while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await platform::nextFrame();
  }
  if (std::string error = written.get(); !error.empty()) {
    // The level has ended all the same; only the picture on its button is missing.
    platform::log::warning("End picture " + file.string() + " was not written: " + error);
  }
}

}  // namespace Inkworks
