#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/graphics_device.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"

namespace platform {

// One SDL renderer (owned by its display) and the sprite textures made on it.
class GraphicsDevice {
 public:
  explicit GraphicsDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }

  // The sprite's texture, made on first use; nullptr when it cannot be made (logged once).
  SDL_Texture* textureOf(const std::shared_ptr<const Sprite>& sprite);
  // Frees the textures of sprites nobody holds any more.
  void releaseUnusedTextures();
  size_t textureCount() const { return textures_.size(); }

  // Reused between draws so that meshes cost no allocation once warm.
  std::vector<SDL_Vertex>& vertexBuffer() { return vertices_; }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;  // tells a freed sprite from a new one at its address
    SDL_Texture* texture = nullptr;
  };

  SDL_Texture* createTexture(const Sprite& sprite);

  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> textures_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
