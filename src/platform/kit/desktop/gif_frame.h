#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/desktop/palette_quantizer.h"
#include "platform/kit/gif_export.h"
#include "platform/render/image.h"

namespace platform::kit {

// One frame of a GIF: palette indices of the rectangle that changed.
struct IndexedFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height, rows from the top
  bool transparent = false;           // whether some index is the transparent one
};

// Turns the frames of a clip, in order, into palette indices, and keeps the picture a viewer
// shows after each (the canvas), which frame differencing compares against.
class FrameIndexer {
 public:
  FrameIndexer(int width, int height, GifDither dither, bool differencing);

  // `transparentIndex` is written for a pixel the canvas already shows at least as well as the
  // palette could; it is not used before the first frame is on the canvas.
  IndexedFrame index(const Image& frame, PaletteMapper& mapper, std::uint8_t transparentIndex);

  // The picture a viewer shows after the frames indexed so far.
  const std::vector<Rgb>& canvas() const { return canvas_; }

 private:
  int width_;
  int height_;
  GifDither dither_;
  bool differencing_;
  bool first_ = true;
  std::vector<Rgb> canvas_;
  std::vector<std::uint8_t> full_;  // the whole frame's indices before cropping
  // Error diffusion's carried error, two rows of three channels, 1/16 units.
  std::vector<int> carried_;
};

}  // namespace platform::kit
