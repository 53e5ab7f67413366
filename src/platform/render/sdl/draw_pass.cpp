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
    : device_(device) {
  SDL_SetRenderTarget(device_.renderer(), target.texture());
  setClip(clip);
  SDL_SetRenderDrawBlendMode(device_.renderer(), SDL_BLENDMODE_BLEND);
}

DrawPass::~DrawPass() {
  SDL_RenderSetClipRect(device_.renderer(), nullptr);
  SDL_SetRenderTarget(device_.renderer(), nullptr);
}

void DrawPass::setClip(Rect clip) {
  SDL_Rect rect{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                static_cast<int>(clip.height)};
  SDL_RenderSetClipRect(device_.renderer(), &rect);
}

void DrawPass::clear(Color color) {
  setDrawColor(device_.renderer(), color);
  SDL_RenderClear(device_.renderer());
}

void DrawPass::fillRect(Rect area, Color color) {
  SDL_FRect rect{area.x, area.y, area.width, area.height};
  setDrawColor(device_.renderer(), color);
  SDL_RenderFillRectF(device_.renderer(), &rect);
}

void DrawPass::drawMesh(const Mesh& mesh, const View& view) {
  std::vector<SDL_Vertex>& vertices = device_.vertexBuffer();
  vertices.clear();
  for (const MeshVertex& vertex : mesh.vertices) {
    Vector2 p = view.toPixels(vertex.position);
    vertices.push_back({{p.x, p.y}, toSdl(vertex.color), {0, 0}});
  }
  SDL_RenderGeometry(device_.renderer(), nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void DrawPass::drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Vector2 centre,
                          float clockwiseDegrees, bool flipX, bool flipY, Color tint) {
  SDL_Texture* texture = device_.textureOf(sprite);
  if (!texture) {
    return;
  }
  SDL_FRect rect{area.x, area.y, area.width, area.height};
  SDL_FPoint turn{centre.x, centre.y};
  SDL_Color c = toSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(device_.renderer(), texture, nullptr, &rect, clockwiseDegrees, &turn,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace platform
