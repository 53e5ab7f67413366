#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/target_texture.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

#include "platform/render/image.h"

namespace platform {

class GraphicsDevice;

// A texture SDL draws into. It has no alpha channel: what is drawn there is a finished, opaque
// picture, and read-backs give alpha 255.
class TargetTexture {
 public:
  TargetTexture(GraphicsDevice& device, int width, int height);
  ~TargetTexture();
  TargetTexture(const TargetTexture&) = delete;
  TargetTexture& operator=(const TargetTexture&) = delete;

  // nullptr when it could not be made (logged).
  SDL_Texture* texture() const { return texture_; }

  // What was last drawn, at the texture's size; an empty image when the read fails (logged).
  Image readPixels() const;
  // The same into `into` (made the texture's size unless it is) with each pixel's bytes blue,
  // green, red and one of no meaning: the order the texture keeps them in, so the read is a
  // plain copy with no conversion. Emptied when the read fails (logged).
  void readPixelsBgrx(Image& into) const;

 private:
  bool read(Uint32 format, Image& into) const;

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  SDL_Texture* texture_;
};

}  // namespace platform
