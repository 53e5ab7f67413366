#include "platform/render/draw_context.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/image.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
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

DrawContext::DrawContext(RenderTarget& target)
    : device_(target.device()),
      active_(target.valid()),
      width_(target.width()),
      height_(target.height()),
      picture_(letterbox(width_, height_)),
      view_(View::ofReferenceScreen(picture_)) {
  if (!active_) {
    return;
  }
  SDL_Renderer* renderer = device_.renderer();
  SDL_SetRenderTarget(renderer, target.texture().texture());
  clips_.push_back(picture_);
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DrawContext::applyClip() {
  const Rect& area = clips_.back();
  SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                static_cast<int>(area.height)};
  SDL_RenderSetClipRect(device_.renderer(), &clip);
}

void DrawContext::pushClip(Rect area) {
  if (!active_) {
    return;
  }
  // Whole pixels, so that neighbouring clips neither overlap nor leave a gap.
  Vector2 topLeft = view_.toPixels({area.x, area.y + area.height});
  Vector2 bottomRight = view_.toPixels({area.x + area.width, area.y});
  const Rect& outer = clips_.back();
  float left = std::max(std::round(topLeft.x), outer.x);
  float top = std::max(std::round(topLeft.y), outer.y);
  float right = std::min(std::round(bottomRight.x), outer.x + outer.width);
  float bottom = std::min(std::round(bottomRight.y), outer.y + outer.height);
  clips_.push_back({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
  applyClip();
}

void DrawContext::popClip() {
  // The picture's own clip stays at the bottom.
  if (!active_ || clips_.size() <= 1) {
    return;
  }
  clips_.pop_back();
  applyClip();
}

DrawContext::~DrawContext() {
  if (active_) {
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
    SDL_SetRenderTarget(device_.renderer(), nullptr);
  }
}

void DrawContext::clear(Color color) {
  if (!active_) {
    return;
  }
  setDrawColor(device_.renderer(), color);
  SDL_RenderClear(device_.renderer());
}

void DrawContext::fillPicture(Color color) {
  if (!drawable()) {
    return;
  }
  setDrawColor(device_.renderer(), color);
  SDL_RenderFillRect(device_.renderer(), nullptr);
}

void DrawContext::fillRect(Rect area, Color color) {
  if (!drawable()) {
    return;
  }
  Vector2 topLeft = view_.toPixels({area.x, area.y + area.height});
  SDL_FRect rect{topLeft.x, topLeft.y, area.width * view_.pixelsPerUnit,
                 area.height * view_.pixelsPerUnit};
  setDrawColor(device_.renderer(), color);
  SDL_RenderFillRectF(device_.renderer(), &rect);
}

void DrawContext::drawMesh(const Mesh& mesh) {
  if (!drawable() || mesh.indices.empty()) {
    return;
  }
  std::vector<SDL_Vertex>& vertices = device_.vertexBuffer();
  vertices.clear();
  for (const MeshVertex& vertex : mesh.vertices) {
    Vector2 p = view_.toPixels(vertex.position);
    vertices.push_back({{p.x, p.y}, toSdl(vertex.color), {0, 0}});
  }
  SDL_RenderGeometry(device_.renderer(), nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void DrawContext::drawSprite(const std::shared_ptr<const Sprite>& sprite,
                             const SpritePlacement& placement) {
  if (!drawable() || !sprite) {
    return;
  }
  SDL_Texture* texture = device_.textureOf(sprite);
  if (!texture) {
    return;
  }
  bool flipX = placement.size.x < 0;
  bool flipY = placement.size.y < 0;
  float width = std::abs(placement.size.x) * view_.pixelsPerUnit;
  float height = std::abs(placement.size.y) * view_.pixelsPerUnit;
  // The pivot, mirrored with the picture, from the top left of the drawn rectangle.
  Vector2 pivot = sprite->pivot();
  SDL_FPoint centre{(flipX ? 1 - pivot.x : pivot.x) * width,
                    (flipY ? pivot.y : 1 - pivot.y) * height};
  Vector2 at = view_.toPixels(placement.position);
  SDL_FRect rect{at.x - centre.x, at.y - centre.y, width, height};
  SDL_Color tint = toSdl(placement.tint);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a y-down screen.
  SDL_RenderCopyExF(device_.renderer(), texture, nullptr, &rect, -placement.angleDegrees, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace platform
