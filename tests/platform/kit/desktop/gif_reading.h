/*
 * Reads a GIF back for the tests and measures how close its pictures are to the originals. playGif
 * lets giflib decode the file, then paints the frames one after another on a single canvas and
 * keeps a copy after each, so callers compare whole pictures even where the file stores only a
 * changed rectangle. psnr turns the remaining difference into one number.
 */
#pragma once

#include <gif_lib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform::test {

// A GIF as a viewer plays it: each frame drawn over what the ones before left.
struct PlayedGif {
  int width = 0;
  int height = 0;
  std::vector<Image> frames;
  std::vector<int> delays;   // hundredths of a second
  std::optional<int> loops;  // the looping block's count; none without the block
};

namespace gif_reading_detail {

inline std::optional<int> loopsIn(const ExtensionBlock* blocks, int count) {
  // The name and the count lie in two neighbouring blocks, so the search stops one short of the
  // end.
  for (int i = 0; i + 1 < count; ++i) {
    if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
        std::memcmp(blocks[i].Bytes, "NETSCAPE2.0", 11) == 0 && blocks[i + 1].ByteCount == 3) {
      // The count is stored low byte first after a leading byte: 44 and 1 give 44 + 256 = 300.
      return blocks[i + 1].Bytes[1] | blocks[i + 1].Bytes[2] << 8;
    }
  }
  return std::nullopt;
}

}  // namespace gif_reading_detail

// Reads a GIF with giflib itself; nullopt when giflib cannot.
inline std::optional<PlayedGif> playGif(const std::filesystem::path& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    return std::nullopt;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  PlayedGif played;
  played.width = gif->SWidth;
  played.height = gif->SHeight;
  played.loops = gif_reading_detail::loopsIn(gif->ExtensionBlocks, gif->ExtensionBlockCount);
  Image canvas(gif->SWidth, gif->SHeight);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // giflib keeps blocks that precede a frame with that frame, so the search goes on through the
    // frames until a count is found.
    if (!played.loops) {
      played.loops = gif_reading_detail::loopsIn(image.ExtensionBlocks, image.ExtensionBlockCount);
    }
    GraphicsControlBlock control{};
    // Zero would make palette entry 0 transparent in a frame that has no control block.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, i, &control);
    played.delays.push_back(control.DelayTime);
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& desc = image.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
      for (int x = 0; x < desc.Width; ++x) {
        const int index = image.RasterBits[y * desc.Width + x];
        // Skipping a pixel leaves what earlier frames drew there, which is how a differenced frame
        // is completed.
        if (index == control.TransparentColor || map == nullptr || index >= map->ColorCount) {
          continue;
        }
        const GifColorType c = map->Colors[index];
        // The rectangle's offset is added first: on a canvas 8 wide, the first pixel of a frame at
        // left 2, top 1 starts at byte (8 + 2) * 4 = 40.
        const size_t at = (static_cast<size_t>(desc.Top + y) * canvas.width + desc.Left + x) * 4;
        canvas.pixels[at] = c.Red;
        canvas.pixels[at + 1] = c.Green;
        canvas.pixels[at + 2] = c.Blue;
        canvas.pixels[at + 3] = 255;
      }
    }
    played.frames.push_back(canvas);
  }
  DGifCloseFile(gif, &error);
  return played;
}

// Peak signal-to-noise ratio of a clip against another over all the colour channels of all
// frames, in dB; infinity when they are equal.
inline double psnr(const std::vector<Image>& a, const std::vector<Image>& b) {
  double squares = 0;
  size_t samples = 0;
  for (size_t f = 0; f < a.size() && f < b.size(); ++f) {
    for (size_t i = 0; i < a[f].pixels.size() && i < b[f].pixels.size(); ++i) {
      // Every fourth byte is alpha and does not count.
      if (i % 4 != 3) {
        const double d = static_cast<double>(a[f].pixels[i]) - b[f].pixels[i];
        squares += d * d;
        ++samples;
      }
    }
  }
  // Also catches the case of no samples, which would otherwise divide by zero below.
  if (squares == 0) {
    return std::numeric_limits<double>::infinity();
  }
  // A mean square error of 6.5 gives 65025 / 6.5, about 10000, and so 40 dB.
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(samples)));
}

inline double psnr(const Image& a, const Image& b) {
  return psnr(std::vector{a}, std::vector{b});
}

}  // namespace platform::test
