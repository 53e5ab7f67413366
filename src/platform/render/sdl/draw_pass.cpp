/*
 * Turns drawing calls into SDL commands on one target texture. Flat draws, from fillRect and
 * unturned sprites, pass through put: it draws them at once or, on the software renderer inside a
 * layer, gathers them for the device to draw together. Whatever else draws calls drawGathered
 * first, so that things land in the order they were asked for.
 */
#include "platform/render/sdl/draw_pass.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/render/image.h"
#include "platform/render/sdl/graphics_device.h"
#include "platform/render/sdl/target_texture.h"

namespace platform {
namespace {

SDL_Color toSdl(Color color) {
  return {channelToByte(color.r), channelToByte(color.g), channelToByte(color.b),
          channelToByte(color.a)};
}

void setDrawColor(SDL_Renderer* renderer, Color color) {
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

}  // namespace

DrawPass::DrawPass(GraphicsDevice& device, const TargetTexture& target, Rect clip)
    : device_(device), clip_(clip) {
  SDL_SetRenderTarget(device_.renderer(), target.texture());
  setClip(clip);
}

// Draws still gathered here are dropped, not drawn, so endLayer must come before the pass ends.
DrawPass::~DrawPass() {
  SDL_RenderSetClipRect(device_.renderer(), nullptr);
  SDL_SetRenderTarget(device_.renderer(), nullptr);
}

void DrawPass::setBlending(bool blend) {
  SDL_SetRenderDrawBlendMode(device_.renderer(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void DrawPass::setClip(Rect clip) {
  clip_ = clip;
  wholeClip_ = {static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                static_cast<int>(clip.height)};
  SDL_RenderSetClipRect(device_.renderer(), &wholeClip_);
}

void DrawPass::beginLayer() {
  // Only the software renderer gathers; elsewhere put draws at once and endLayer returns early.
  gathering_ = device_.software();
  layer_.clear();
}

void DrawPass::endLayer(const std::shared_ptr<const LayerPictureKey>& key) {
  if (!gathering_) {
    return;
  }
  gathering_ = false;
  device_.drawLayer(key, layer_);
  // The device may have taken these draws or swapped in the ones it kept, so none may stay.
  layer_.clear();
  SDL_RenderSetClipRect(device_.renderer(), &wholeClip_);
}

void DrawPass::drawGathered() {
  if (!gathering_) {
    return;
  }
  // Later draws in this layer go out at once, and endLayer finds nothing to do, so its key goes
  // unused.
  gathering_ = false;
  for (const LayerDraw& draw : layer_) {
    SDL_RenderSetClipRect(device_.renderer(), &draw.clip);
    device_.drawFlat(draw);
  }
  layer_.clear();
  SDL_RenderSetClipRect(device_.renderer(), &wholeClip_);
}

void DrawPass::put(LayerDraw draw) {
  // setClip may run before the layer is drawn, so each draw takes the clip in force now.
  draw.clip = wholeClip_;
  if (gathering_) {
    layer_.push_back(std::move(draw));
  } else {
    device_.drawFlat(draw);
  }
}

void DrawPass::clear(Color color) {
  drawGathered();
  setDrawColor(device_.renderer(), color);
  SDL_RenderClear(device_.renderer());
}

void DrawPass::fillUnclipped(Rect area, Color color) {
  drawGathered();
  // Gathering has ended, so the fill below is drawn at once with no clip; gathered, it would be
  // cut to wholeClip_.
  SDL_RenderSetClipRect(device_.renderer(), nullptr);
  fillRect(area, color);
  setClip(clip_);
}

void DrawPass::fillClip(Color color) {
  drawGathered();
  setBlending(color.a < 1);
  setDrawColor(device_.renderer(), color);
  SDL_RenderFillRect(device_.renderer(), nullptr);
}

void DrawPass::fillRect(Rect area, Color color) {
  put({.sprite = nullptr,
       .texture = nullptr,
       .rect = {area.x, area.y, area.width, area.height},
       .colour = toSdl(color),
       .tint = {255, 255, 255, 255},
       .blend = color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE,
       .clip = {}});
}

// Tries a kept still picture, then a turned one, then the triangles. Where the device keeps
// pictures, a one-coloured mesh new at version 5 is first drawn as triangles, noting the version;
// the second draw finds it unchanged and paints the picture; the third copies that. A null key
// always ends at the triangles.
void DrawPass::drawMesh(const Mesh& mesh, const View& view,
                        const std::shared_ptr<const MeshPictureKey>& key,
                        const TurnedMesh* turned) {
  drawGathered();
  setBlending(true);
  if (device_.drawKeptMesh(key)) {
    return;
  }
  bool still = device_.notePlacement(key);
  if (!still && turned && drawTurned(*turned, view, key)) {
    return;
  }
  std::vector<SDL_Vertex>& vertices = device_.vertexBuffer();
  vertices.clear();
  for (const MeshVertex& vertex : mesh.vertices) {
    Vector2 p = view.toPixels(vertex.position);
    vertices.push_back({{p.x, p.y}, toSdl(vertex.color), {0, 0}});
  }
  if (still && device_.paintStillMesh(key, vertices, mesh.indices)) {
    return;
  }
  SDL_RenderGeometry(device_.renderer(), nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

bool DrawPass::drawTurned(const TurnedMesh& turned, const View& view,
                          const std::shared_ptr<const MeshPictureKey>& key) {
  Vector2 at = view.toPixels(turned.origin);
  SDL_FPoint origin{at.x, at.y};
  // The backend turns clockwise on a y-down target.
  double clockwise = -turned.angleDegrees;
  GraphicsDevice::Turned drawn = device_.drawTurnedMesh(key, origin, clockwise);
  // Asked for only once the shape is unchanged since an earlier draw. If painting fails, the
  // second try is not Drawn either, and drawMesh goes on to the triangles.
  if (drawn == GraphicsDevice::Turned::NeedsPicture) {
    std::vector<SDL_Vertex> local;
    local.reserve(turned.local.vertices.size());
    for (const MeshVertex& vertex : turned.local.vertices) {
      // Kept unturned around the origin, so one picture serves every angle: at 100 pixels per
      // unit, (2, 1) becomes (200, -100), as y now points down.
      local.push_back(
          {{vertex.position.x * view.pixelsPerUnit, -vertex.position.y * view.pixelsPerUnit},
           toSdl(vertex.color),
           {0, 0}});
    }
    device_.paintTurnableMesh(key, local, turned.local.indices);
    drawn = device_.drawTurnedMesh(key, origin, clockwise);
  }
  return drawn == GraphicsDevice::Turned::Drawn;
}

void DrawPass::drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Vector2 centre,
                          float clockwiseDegrees, bool flipX, bool flipY, Color tint) {
  // The software renderer turns and mirrors through temporary pictures: only what is turned or
  // mirrored goes that way. What is not is drawn from a copy of the size it lands at (SDL
  // truncates the rectangle to whole pixels the same way).
  bool turned = clockwiseDegrees != 0 || flipX || flipY;
  if (turned) {
    drawGathered();
  }
  if (!turned && sprite->solidColor()) {
    const Color& solid = *sprite->solidColor();
    // A solid alpha of 0.5 under a tint alpha of 0.5 fills with 0.25, which fillRect blends.
    fillRect(area, {solid.r * tint.r, solid.g * tint.g, solid.b * tint.b, solid.a * tint.a});
    return;
  }
  SDL_Color c = toSdl(tint);
  SDL_Texture* texture = nullptr;
  bool tintApplied = false;
  if (turned) {
    texture = device_.textureOf(sprite);
  } else {
    int width = static_cast<int>(area.width);
    int height = static_cast<int>(area.height);
    texture = device_.tintedTextureOf(sprite, width, height, c);
    // Such a copy already holds the tint, so it is drawn with white; otherwise the tint would
    // apply twice.
    tintApplied = texture != nullptr;
    if (!texture) {
      texture = device_.scaledTextureOf(sprite, width, height);
    }
  }
  if (!texture) {
    return;
  }
  SDL_FRect rect{area.x, area.y, area.width, area.height};
  bool hides = !turned && sprite->opaque() && c.a == 255;
  if (!turned) {
    // The tint is passed even when the colour is white, so that the device notices a changed tint
    // when it compares layers.
    put({.sprite = sprite,
         .texture = texture,
         .rect = rect,
         .colour = tintApplied ? SDL_Color{255, 255, 255, 255} : c,
         .tint = c,
         .blend = hides ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
         .clip = {}});
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FPoint turn{centre.x, centre.y};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(device_.renderer(), texture, nullptr, &rect, clockwiseDegrees, &turn,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace platform
