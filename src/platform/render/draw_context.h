#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// What a shape drawn as a mesh holds, one per shape, so that the device may keep the picture of
// a mesh drawn the same way frame after frame (a line at rest) and let go of it once the shape
// is gone. The shape changes `version` whenever its triangles land elsewhere (it moved, was
// made again, or is drawn through another view) and `shapeVersion` whenever its triangles in
// its own frame change (made again, or drawn at another scale).
struct MeshPictureKey {
  uint64_t version = 0;
  uint64_t shapeVersion = 0;
};

// What one layer of flat pictures (the UI over the world) holds, so that the device may keep the
// layer composed while it is drawn exactly as the frame before and let go of it once the holder
// is gone.
struct LayerPictureKey {};

// A mesh made in its own frame, drawn turned by `angleDegrees` (counter-clockwise) about
// `origin`, where it lands in the view's units.
struct TurnedMesh {
  const Mesh& local;
  Vector2 origin;
  float angleDegrees = 0;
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
  // The target outside the picture: the bars, if any.
  void fillBars(Color color);
  // Left undone when the first thing drawn next is an opaque picture that hides it all.
  void fillPicture(Color color);
  // (x, y) is the bottom-left corner.
  void fillRect(Rect area, Color color);
  // The key, when given, lets the device reuse the picture of a mesh that did not move.
  void drawMesh(const Mesh& mesh, const std::shared_ptr<const MeshPictureKey>& key = nullptr);
  // `placed` is `turned` where it lands: the device may draw the one or the other.
  void drawMesh(const Mesh& placed, const TurnedMesh& turned,
                const std::shared_ptr<const MeshPictureKey>& key);
  void drawSprite(const std::shared_ptr<const Sprite>& sprite, const SpritePlacement& placement);

  // Limits drawing to `area` (units of the current view, bottom-left corner) within the clip in
  // force, until the matching popClip: how scroll views and masks hide what lies outside them.
  void pushClip(Rect area);
  void popClip();

  // The sprites, rectangles and clips drawn from beginLayer to endLayer (no meshes) are one
  // layer: drawn as they were the frame before, the device may draw them from a picture it
  // composed of them once, which gives the same pixels. Layers do not nest.
  void beginLayer();
  void endLayer(const std::shared_ptr<const LayerPictureKey>& key);

 private:
  // The backend would take an empty clip for no clip at all, so nothing is drawn through one.
  bool drawable() const { return active_ && clips_.back().width > 0 && clips_.back().height > 0; }
  // A position or size in view units that is finite and within bounds::kMaxDrawInTargets
  // target sizes: anything else is skipped, as the backend would allocate by it or crash.
  bool sane(Vector2 units) const;
  // Whether every vertex of the mesh is sane.
  bool sane(const Mesh& mesh) const;
  // Does the picture's fill, if it is still to be done.
  void fillPending();

  std::unique_ptr<DrawPass> pass_;
  bool active_;  // false when the target could not be made: every draw is skipped
  int width_;
  int height_;
  Rect picture_;
  View view_;
  std::vector<Rect> clips_;  // target pixels, each inside the one below it
  std::optional<Color> pendingFill_;
};

}  // namespace platform
