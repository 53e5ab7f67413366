#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/draw_pass.h: only src/platform may include backend headers"
#endif

#include <memory>

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"

namespace platform {

class GraphicsDevice;
class TargetTexture;

// SDL's renderer pointed at one target texture, blending, for as long as this lives; then back
// at the default target with no clip. Rectangles are in target pixels from the top left.
class DrawPass {
 public:
  DrawPass(GraphicsDevice& device, const TargetTexture& target, Rect clip);
  ~DrawPass();
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;

  void setClip(Rect clip);
  // The whole target, past the clip.
  void clear(Color color);
  void fillRect(Rect area, Color color);
  void drawMesh(const Mesh& mesh, const View& view);
  // `centre` is the turning point from the rectangle's top left; the angle turns clockwise on
  // the y-down target.
  void drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Vector2 centre,
                  float clockwiseDegrees, bool flipX, bool flipY, Color tint);

 private:
  GraphicsDevice& device_;
};

}  // namespace platform
