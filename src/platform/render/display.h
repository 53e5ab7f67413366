#pragma once

#include <memory>
#include <string>

namespace platform {

class GraphicsDevice;
class RenderTarget;

struct DisplayOptions {
  // Headless draws into memory: no display server or video driver is needed.
  bool headless = true;
  // The window's size at start (it can be resized), or the headless picture's.
  int width = 540;
  int height = 960;
  std::string title = "Inkworks";
  // A window draws with the machine's accelerated renderer when it has one, else in software;
  // this (or INKWORKS_SOFTWARE_RENDERER=1 in the environment) asks for software anyway.
  // Headless always draws in software.
  bool softwareRenderer = false;
  // Every line drawn from its triangles, never from a kept picture of them. Kept pictures make
  // a software frame with many lines several times cheaper, but they are off by a few levels at
  // soft edges and which one a frame uses depends on the frames drawn before it. Exact lines
  // make each picture depend only on the frame it shows, as headless captures must: the same
  // whether every frame is drawn or only the captured ones.
  bool exactLines = false;
};

// Where frames go: a window, or memory for tests and tools. The Renderer owns it.
class Display {
 public:
  virtual ~Display() = default;

  virtual GraphicsDevice& device() = 0;
  virtual bool headless() const = 0;
  // The picture's size in pixels now; a window's follows its resizing.
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  // Shows a finished frame; headless there is nothing to show.
  virtual void present(const RenderTarget& frame) = 0;
};

// nullptr with a message in `error` when it cannot be made, for instance a window without a
// display to open it on.
std::unique_ptr<Display> createDisplay(const DisplayOptions& options, std::string* error = nullptr);

}  // namespace platform
