#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/headless_display.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/render/display.h"
#include "platform/render/sdl/graphics_device.h"

namespace platform {

// SDL's software renderer on a surface in memory: the same drawing as the window, and the same
// pixels on every machine, which golden pictures rely on.
class HeadlessDisplay : public Display {
 public:
  static std::unique_ptr<HeadlessDisplay> create(int width, int height, std::string* error);
  ~HeadlessDisplay() override;

  GraphicsDevice& device() override { return *device_; }
  bool headless() const override { return true; }
  int outputWidth() const override { return surface_->w; }
  int outputHeight() const override { return surface_->h; }
  void present(const RenderTarget&) override {}

 private:
  HeadlessDisplay(SDL_Surface* surface, SDL_Renderer* renderer);

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<GraphicsDevice> device_;
};

}  // namespace platform
