/*
 * Owns one device texture of fixed size and reads it back as an image. Both reads check valid
 * first, so a texture that could not be made yields an empty picture.
 */
#include "platform/render/render_target.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/sdl/target_texture.h"

namespace platform {

RenderTarget::RenderTarget(Renderer& renderer, int width, int height)
    : RenderTarget(renderer.device(), width, height) {}

RenderTarget::RenderTarget(GraphicsDevice& device, int width, int height)
    : device_(device),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      texture_(std::make_unique<TargetTexture>(device, width_, height_)) {}

// Defined here because destroying the texture needs its full type, which the header only declares.
RenderTarget::~RenderTarget() = default;

bool RenderTarget::valid() const {
  return texture_->texture() != nullptr;
}

Image RenderTarget::readPixels() const {
  if (!valid()) {
    return {};
  }
  return texture_->readPixels();
}

void RenderTarget::readPixelsBgrx(Image& into) const {
  if (!valid()) {
    // Emptied so the caller cannot mistake an earlier picture for this one.
    into = {};
    return;
  }
  texture_->readPixelsBgrx(into);
}

}  // namespace platform
