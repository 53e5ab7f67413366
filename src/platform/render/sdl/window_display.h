#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/window_display.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/render/display.h"
#include "platform/render/sdl/graphics_device.h"

namespace platform {

// A resizable desktop window. Frames are drawn into a target texture of the window's size, then
// copied to the window and shown.
class WindowDisplay : public Display {
 public:
  static std::unique_ptr<WindowDisplay> create(const DisplayOptions& options, std::string* error);
  ~WindowDisplay() override;

  GraphicsDevice& device() override { return *device_; }
  bool headless() const override { return false; }
  int outputWidth() const override;
  int outputHeight() const override;
  void present(const RenderTarget& frame) override;

 private:
  WindowDisplay(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<GraphicsDevice> device_;
};

}  // namespace platform
