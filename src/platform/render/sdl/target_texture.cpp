/*
 * Makes an SDL texture that can be drawn into and copies its pixels back to memory. Both
 * read-backs size an Image first and share one helper, which makes the texture the render target,
 * reads it and puts the former target back. When the read fails, they leave an empty image.
 */
#include "platform/render/sdl/target_texture.h"

#include <string>

#include "platform/core/log.h"
#include "platform/render/sdl/graphics_device.h"

namespace platform {

TargetTexture::TargetTexture(GraphicsDevice& device, int width, int height)
    : renderer_(device.renderer()),
      width_(width),
      height_(height),
      texture_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width,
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

Image TargetTexture::readPixels() const {
  Image image(width_, height_);
  if (!read(SDL_PIXELFORMAT_RGBA32, image)) {
    image = {};
  }
  return image;
}

void TargetTexture::readPixelsBgrx(Image& into) const {
  if (into.width != width_ || into.height != height_) {
    into = Image(width_, height_);
  }
  // The texture's own format where it has those bytes in that order.
  if (!read(SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGRX8888,
            into)) {
    into = {};
  }
}

// `into` must already have the texture's size, since SDL writes height_ rows of width_ * 4 bytes
// straight into its pixels.
bool TargetTexture::read(Uint32 format, Image& into) const {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool read = SDL_SetRenderTarget(renderer_, texture_) == 0 &&
              SDL_RenderReadPixels(renderer_, nullptr, format, into.pixels.data(), width_ * 4) == 0;
  if (!read) {
    log::error(std::string("Cannot read a render target back: ") + SDL_GetError());
  }
  // Restored after a failure too, so that later drawing still goes where the caller was drawing.
  SDL_SetRenderTarget(renderer_, previous);
  return read;
}

}  // namespace platform
