#include "platform/render/sdl/target_texture.h"

#include <string>

#include "platform/core/log.h"

namespace platform {

TargetTexture::TargetTexture(SDL_Renderer* renderer, int width, int height)
    : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width,
                                 height)) {
  if (!texture_) {
    log::error("Cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
               " render target: " + SDL_GetError());
  }
}

TargetTexture::~TargetTexture() {
  if (texture_) {
    SDL_DestroyTexture(texture_);
  }
}

}  // namespace platform
