#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/draw_pass.h: only src/platform may include backend headers"
#endif

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_context.h"
#include "platform/render/mesh.h"
#include "platform/render/sdl/graphics_device.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"

namespace platform {

class TargetTexture;

// SDL's renderer pointed at one target texture for as long as this lives; then back at the
// default target with no clip. What is opaque is drawn without blending. Rectangles are in target
// pixels from the top left.
class DrawPass {
 public:
  DrawPass(GraphicsDevice& device, const TargetTexture& target, Rect clip);
  ~DrawPass();
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;

  void setClip(Rect clip);
  // The whole target, past the clip.
  void clear(Color color);
  // Part of the target, past the clip.
  void fillUnclipped(Rect area, Color color);
  // All of the clip.
  void fillClip(Color color);
  void fillRect(Rect area, Color color);
  // With a key, a mesh drawn the same way as the frame before may come from a kept picture, and
  // one that moved from a picture of `turned`, when given.
  void drawMesh(const Mesh& mesh, const View& view,
                const std::shared_ptr<const MeshPictureKey>& key, const TurnedMesh* turned);
  // `centre` is the turning point from the rectangle's top left; the angle turns clockwise on
  // the y-down target.
  void drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Vector2 centre,
                  float clockwiseDegrees, bool flipX, bool flipY, Color tint);

  // From beginLayer to endLayer the flat draws are gathered and then given to the device whole
  // (see DrawContext::beginLayer). Anything else drawn meanwhile draws what was gathered first
  // and ends the layer.
  void beginLayer();
  void endLayer(const std::shared_ptr<const LayerPictureKey>& key);

 private:
  void setBlending(bool blend);
  // Draws `draw` now, or keeps it for the layer.
  void put(LayerDraw draw);
  void drawGathered();
  bool drawTurned(const TurnedMesh& turned, const View& view,
                  const std::shared_ptr<const MeshPictureKey>& key);

  GraphicsDevice& device_;
  Rect clip_;
  SDL_Rect wholeClip_{};
  bool gathering_ = false;
  std::vector<LayerDraw> layer_;
};

}  // namespace platform
