/*
 * Builds an animated GIF in memory with giflib, which writes through appendBytes into a byte
 * vector. encodeGif checks the clip, settles the palette (one for the whole clip up front, or a
 * new one for each frame inside the loop), writes the screen and loop headers, then has
 * FrameIndexer index each frame and putFrame write it. The frames must go through in clip order,
 * because the indexer may compare each with the picture left by those before it.
 */
#include "platform/kit/desktop/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/kit/desktop/gif_frame.h"
#include "platform/kit/desktop/palette_quantizer.h"

namespace platform::kit {
namespace {

constexpr int kMaxColours = 256;
// GIF counts delays in hundredths of a second.
constexpr int kDelayUnitsPerSecond = 100;
constexpr int kMaxLoops = 0xffff;

struct GifCloser {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFreer>;

// The write callback of giflib: UserData is the vector given to EGifOpen, and returning the full
// length reports success.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out.insert(out.end(), bytes, bytes + length);
  return length;
}

// Every `stride`-th pixel feeds the palette; quality 100 counts them all.
int strideFor(int quality) {
  // Quality 100 gives 1, 50 gives 1 + 50 / 10 = 6 and 1 gives 1 + 99 / 10 = 10. The clamp keeps a
  // quality above 100 from pushing the stride below 1.
  return 1 + (100 - std::clamp(quality, 1, 100)) / 10;
}

// A colour map of a power of two entries (the format's rule), the palette first, then black.
ColourMap mapOf(const std::vector<Rgb>& palette, int entries) {
  // A palette of 100 colours plus one reserved entry asks for 101 and gets 128.
  int size = 2;
  while (size < entries) {
    size *= 2;
  }
  ColourMap map(GifMakeMapObject(size, nullptr));
  if (map) {
    for (int i = 0; i < size; ++i) {
      const Rgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : Rgb{};
      map->Colors[i] = {c.r, c.g, c.b};
    }
  }
  return map;
}

bool putLoop(GifFileType* gif, int loop) {
  // The count goes out as 16 bits, low byte first: 300 becomes 44 and 1. Viewers take 0 as looping
  // for ever.
  const auto count = static_cast<GifByteType>(std::min(loop, kMaxLoops) & 0xff);
  const auto countHigh = static_cast<GifByteType>(std::min(loop, kMaxLoops) >> 8);
  GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  GifByteType repeat[] = {1, count, countHigh};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof(name), name) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof(repeat), repeat) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, IndexedFrame& frame, int delay, int transparentIndex,
              const ColorMapObject* localMap) {
  GraphicsControlBlock control{};
  // Leaving each frame on screen lets the next one send just its changed rectangle, with the old
  // picture showing through transparent pixels.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = frame.transparent ? transparentIndex : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
  // The control extension applies to the image that follows it, so it must be written first.
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
         EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, localMap) ==
             GIF_OK &&
         EGifPutLine(gif, frame.indices.data(), frame.width * frame.height) == GIF_OK;
}

std::string gifError(const GifFileType* gif, const char* step) {
  const char* reason = gif != nullptr ? GifErrorString(gif->Error) : nullptr;
  return std::string("GIF encoder failed at ") + step + ": " + (reason ? reason : "unknown");
}

bool wellFormed(const Clip& clip) {
  if (clip.frames.empty() || clip.width <= 0 || clip.height <= 0 || clip.fps <= 0) {
    return false;
  }
  return std::all_of(clip.frames.begin(), clip.frames.end(), [&clip](const Image& frame) {
    // Pixels take 4 bytes: a 10 x 5 frame needs 200. FrameIndexer reads by the clip's size without
    // checking, so a mismatch has to stop here.
    return frame.width == clip.width && frame.height == clip.height &&
           frame.pixels.size() == static_cast<size_t>(clip.width) * clip.height * 4;
  });
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const Clip& clip, const GifOptions& options,
                                    const std::function<void(float)>& progress,
                                    const std::atomic<bool>& cancelled, std::string& error) {
  if (!wellFormed(clip)) {
    error = "the clip has no frames, or frames not of its size";
    return {};
  }
  const int stride = strideFor(options.quality);
  // With differencing the last entry is kept for "unchanged".
  const int colours = options.frameDifferencing ? kMaxColours - 1 : kMaxColours;
  const bool perClip = options.palette == GifPalette::PerClip;
  ColorHistogram histogram;
  std::optional<PaletteMapper> mapper;
  if (perClip) {
    for (const Image& frame : clip.frames) {
      histogram.add(frame, stride);
    }
    mapper.emplace(buildPalette(histogram, colours));
  }

  // Declared before the handle so that it outlives it: closing the GIF on an early return can
  // still write through appendBytes.
  std::vector<std::uint8_t> bytes;
  int openError = 0;
  GifHandle gif(EGifOpen(&bytes, appendBytes, &openError));
  if (!gif) {
    error = std::string("GIF encoder failed to start: ") + GifErrorString(openError);
    return {};
  }
  EGifSetGifVersion(gif.get(), true);
  const int reserved = options.frameDifferencing ? 1 : 0;
  ColourMap global;
  if (perClip) {
    global = mapOf(mapper->palette(), static_cast<int>(mapper->palette().size()) + reserved);
  }
  if (EGifPutScreenDesc(gif.get(), clip.width, clip.height, 8, 0, global.get()) != GIF_OK) {
    error = gifError(gif.get(), "the screen");
    return {};
  }
  // A negative loop writes no loop block, and viewers then play the clip once.
  if (options.loop >= 0 && !putLoop(gif.get(), options.loop)) {
    error = gifError(gif.get(), "the loop");
    return {};
  }
  // 30 fps gives lround(3.33) = 3, which is 0.03 s a frame.
  const int delay =
      static_cast<int>(std::lround(static_cast<double>(kDelayUnitsPerSecond) / clip.fps));
  FrameIndexer indexer(clip.width, clip.height, options.dither, options.frameDifferencing);
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    if (cancelled) {
      error = "cancelled";
      return {};
    }
    ColourMap local;
    if (!perClip) {
      histogram.clear();
      histogram.add(clip.frames[i], stride);
      mapper.emplace(buildPalette(histogram, colours));
      local = mapOf(mapper->palette(), static_cast<int>(mapper->palette().size()) + reserved);
    }
    // The entry right after the palette, which `reserved` made room for. Without differencing a
    // full palette of 256 wraps this to 0, with no effect, as no pixel is then marked transparent.
    const auto transparentIndex = static_cast<std::uint8_t>(mapper->palette().size());
    IndexedFrame frame = indexer.index(clip.frames[i], *mapper, transparentIndex);
    if (!putFrame(gif.get(), frame, delay, transparentIndex, local.get())) {
      error = gifError(gif.get(), "a frame");
      return {};
    }
    if (progress) {
      progress(static_cast<float>(i + 1) / static_cast<float>(clip.frames.size()));
    }
  }
  int closeError = 0;
  // release() keeps GifCloser from closing the file again. This close writes the trailer, so the
  // bytes are complete only once it has succeeded.
  const int closed = EGifCloseFile(gif.release(), &closeError);
  if (closed != GIF_OK) {
    error = std::string("GIF encoder failed to finish: ") + GifErrorString(closeError);
    return {};
  }
  return bytes;
}

}  // namespace platform::kit
