#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/target_texture.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

namespace platform {

// A texture SDL draws into. It has no alpha channel: what is drawn there is a finished, opaque
// picture, and read-backs give alpha 255.
class TargetTexture {
 public:
  TargetTexture(SDL_Renderer* renderer, int width, int height);
  ~TargetTexture();
  TargetTexture(const TargetTexture&) = delete;
  TargetTexture& operator=(const TargetTexture&) = delete;

  // nullptr when it could not be made (logged).
  SDL_Texture* texture() const { return texture_; }

 private:
  SDL_Texture* texture_;
};

}  // namespace platform
