#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"

namespace platform {

class DrawPass;
class RenderTarget;

struct SpritePlacement {
  Vector2 position;        // where the sprite's pivot goes
  Vector2 size;            // in units; a negative side mirrors the picture about the pivot
  float angleDegrees = 0;  // counter-clockwise, about the pivot
  Color tint;
  // Upright pictures only: each edge rounded to a whole target pixel on its own, so that
  // pictures laid edge to edge (a sliced panel's pieces) share their edge pixel at any size.
  bool wholePixels = false;
};

// One drawing pass into a render target: the world and the screen overlays draw through it.
// Positions are in the units of the current view; everything but clear() is clipped to the
// picture (the letterboxed reference screen) so nothing lands in the bars.
class DrawContext {
 public:
  explicit DrawContext(RenderTarget& target);
  // Points the device back at its default target.
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // In target pixels, top-left origin.
  Rect picture() const { return picture_; }

  const View& view() const { return view_; }
  void setView(const View& view) { view_ = view; }
  // One target pixel, in units of the current view.
  float pixelSize() const { return view_.pixelSize(); }

  // The whole target, bars included.
  void clear(Color color);
  // (x, y) is the bottom-left corner.
  void fillRect(Rect area, Color color);
  void drawMesh(const Mesh& mesh);
  void drawSprite(const std::shared_ptr<const Sprite>& sprite, const SpritePlacement& placement);

  // Limits drawing to `area` (units of the current view, bottom-left corner) within the clip in
  // force, until the matching popClip: how scroll views and masks hide what lies outside them.
  void pushClip(Rect area);
  void popClip();

 private:
  // The backend would take an empty clip for no clip at all, so nothing is drawn through one.
  bool drawable() const { return active_ && clips_.back().width > 0 && clips_.back().height > 0; }
  // A position or size in view units that is finite and within bounds::kMaxDrawInTargets
  // target sizes: anything else is skipped, as the backend would allocate by it or crash.
  bool sane(Vector2 units) const;

  std::unique_ptr<DrawPass> pass_;
  bool active_;  // false when the target could not be made: every draw is skipped
  int width_;
  int height_;
  Rect picture_;
  View view_;
  std::vector<Rect> clips_;  // target pixels, each inside the one below it
};

}  // namespace platform
