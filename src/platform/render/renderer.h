#pragma once

#include <functional>
#include <memory>

#include "platform/core/event.h"
#include "platform/core/frame_system.h"
#include "platform/render/image.h"

namespace platform {

class Camera;
class Display;
class DrawContext;
class GraphicsDevice;
class RenderTarget;

// Draws the frame (frame step 7): the camera's background, every enabled Renderable of live,
// active entities as Camera::main() sees them, in sortingOrder (ties in creation order), then the
// overlays; and shows it. The last frame stays readable for screenshots.
//
// A window draws every frame. A run nobody watches (headless) turns that off and asks only for
// the frames somebody will see: a capture, a recorded clip. Only the drawing is skipped; the
// other systems' render steps (tweens, layout) and end-of-frame sequences run every frame.
class Renderer : public FrameSystem {
 public:
  explicit Renderer(std::unique_ptr<Display> display);
  ~Renderer() override;

  Display& display() const { return *display_; }
  GraphicsDevice& device() const;

  // The world as `camera` sees it, letterboxed into `target`.
  void renderWorld(const Camera& camera, RenderTarget& target);

  // The last frame drawn (at the display's output size); empty before the first. Read it at the
  // end of a frame to get that frame, which must have been drawn (see requestDraw).
  Image captureScreen() const;
  // The same into `into`, in the order of RenderTarget::readPixelsBgrx.
  void captureScreenBgrx(Image& into) const;

  // Whether frames nobody asked for are drawn; true from the start.
  void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  bool drawsEveryFrame() const { return drawEveryFrame_; }
  // Asks that the coming render step draw, whatever setDrawEveryFrame says; one request lasts
  // one render step. Anyone who will look at the frame asks: the app for a capture, a recorder.
  void requestDraw() { drawRequested_ = true; }
  // Whether this frame's render step draws (until the step has run).
  bool drawsThisFrame() const { return drawEveryFrame_ || drawRequested_; }

  // Runs after the world every frame, in the order added, with the view set to reference-screen
  // pixels (bottom-left origin): where the UI draws. Stops when the subscription is dropped.
  [[nodiscard]] Subscription addOverlay(std::function<void(DrawContext&)> draw);

 private:
  void render() override;
  void drawWorld(const Camera& camera, DrawContext& context);
  RenderTarget& screenTarget();

  std::unique_ptr<Display> display_;
  std::unique_ptr<RenderTarget> screen_;
  bool drawn_ = false;
  bool drawEveryFrame_ = true;
  bool drawRequested_ = false;
  Event<DrawContext&> overlays_;
};

}  // namespace platform
