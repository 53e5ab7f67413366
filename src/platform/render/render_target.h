#pragma once

#include <memory>

#include "platform/render/image.h"

namespace platform {

class GraphicsDevice;
class Renderer;
class TargetTexture;

// An off-screen, opaque picture of a given size on a display's device. The world is drawn into
// it with Renderer::renderWorld and read back with readPixels. Must not outlive its display.
class RenderTarget {
 public:
  RenderTarget(Renderer& renderer, int width, int height);
  RenderTarget(GraphicsDevice& device, int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // False when the device could not make it (logged); drawing into it then does nothing.
  bool valid() const;

  // What was last drawn; an empty image when invalid or the read fails (logged).
  Image readPixels() const;
  // The same into `into`, made this size unless it is, with each pixel's bytes blue, green, red
  // and one of no meaning: read without a conversion or an allocation, cheaper for a reader
  // that shrinks the picture and swaps red and blue after.
  void readPixelsBgrx(Image& into) const;

  GraphicsDevice& device() const { return device_; }
  TargetTexture& texture() const { return *texture_; }

 private:
  GraphicsDevice& device_;
  int width_;
  int height_;
  std::unique_ptr<TargetTexture> texture_;
};

}  // namespace platform
