#include "platform/render/render_target.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl/graphics_device.h"
#include "platform/render/sdl/target_texture.h"

namespace platform {

RenderTarget::RenderTarget(Renderer& renderer, int width, int height)
    : RenderTarget(renderer.device(), width, height) {}

RenderTarget::RenderTarget(GraphicsDevice& device, int width, int height)
    : device_(device),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      texture_(std::make_unique<TargetTexture>(device.renderer(), width_, height_)) {}

RenderTarget::~RenderTarget() = default;

bool RenderTarget::valid() const {
  return texture_->texture() != nullptr;
}

Image RenderTarget::readPixels() const {
  if (!valid()) {
    return {};
  }
  SDL_Renderer* renderer = device_.renderer();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  Image image(width_, height_);
  bool read = SDL_SetRenderTarget(renderer, texture_->texture()) == 0 &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                   width_ * 4) == 0;
  if (!read) {
    log::error(std::string("Cannot read a render target back: ") + SDL_GetError());
    image = {};
  }
  SDL_SetRenderTarget(renderer, previous);
  return image;
}

}  // namespace platform
