#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/kit/clip_recorder.h"

namespace platform::kit {

// Where the 256 colours of a GIF frame come from: one palette for the whole clip (smaller files,
// no flicker between frames), or one per frame (truer colours when a clip changes a lot).
enum class GifPalette { PerClip, PerFrame };
// How the colours between the palette's are faked: not at all, with a fixed threshold pattern
// (stable from frame to frame, so unchanged pixels stay unchanged), or by spreading each
// pixel's error onto its neighbours (Floyd-Steinberg: the finest, but noisier for differencing).
enum class GifDither { None, Ordered, ErrorDiffusion };
// The worker thread's priority.
enum class ThreadPriority { Lowest = 0, BelowNormal = 1, Normal = 2, AboveNormal = 3, Highest = 4 };

struct GifOptions {
  GifPalette palette = GifPalette::PerClip;
  // Game art is mostly flat colour, which the palette holds exactly: no dither is truest there.
  GifDither dither = GifDither::None;
  // Pixels that look as the frame before left them are written transparent: smaller files.
  bool frameDifferencing = true;
  // 0 plays forever; n > 0 plays n more times after the first; below 0 plays once.
  int loop = 0;
  // 1..100: how much of each frame the palette is built from; 100 counts every pixel.
  int quality = 80;
  ThreadPriority priority = ThreadPriority::BelowNormal;
};

// Writes `clip` as an animated GIF (delay 1/fps, in hundredths of a second) on a worker thread.
// `path` is taken in the app's data folder when relative; ".gif" is added when it has no
// extension. The file appears whole or not at all. onProgress gets rising values ending at 1;
// then onDone runs exactly once, with true and the file's full path, or false and the reason.
// Both run on the main loop, between the frame's sequences and its late updates. An export
// still running when the engine ends is stopped and waited for, and onDone is not called.
void exportGif(std::shared_ptr<const Clip> clip, std::string path, GifOptions options,
               std::function<void(float progress)> onProgress,
               std::function<void(bool ok, const std::string& pathOrError)> onDone);

}  // namespace platform::kit
