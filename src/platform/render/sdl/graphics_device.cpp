#include "platform/render/sdl/graphics_device.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {
namespace {

// Fully transparent pixels take the mean colour of their visible neighbours, alpha staying 0, so
// filtering across an edge blends towards the picture's own colour instead of a dark fringe.
Image withEdgeColoursSpread(const Image& image) {
  Image spread = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixel(x, y).a > 0) {
        continue;
      }
      Color sum{0, 0, 0, 0};
      int visible = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx) {
          Color neighbour = image.pixel(nx, ny);
          if (neighbour.a > 0) {
            sum = {sum.r + neighbour.r, sum.g + neighbour.g, sum.b + neighbour.b, 0};
            ++visible;
          }
        }
      }
      if (visible > 0) {
        float share = 1.0f / static_cast<float>(visible);
        spread.setPixel(x, y, {sum.r * share, sum.g * share, sum.b * share, 0});
      }
    }
  }
  return spread;
}

}  // namespace

GraphicsDevice::~GraphicsDevice() {
  for (const auto& [sprite, entry] : textures_) {
    if (entry.texture) {
      SDL_DestroyTexture(entry.texture);
    }
  }
}

SDL_Texture* GraphicsDevice::textureOf(const std::shared_ptr<const Sprite>& sprite) {
  auto found = textures_.find(sprite.get());
  if (found != textures_.end()) {
    if (!found->second.sprite.expired()) {
      return found->second.texture;
    }
    if (found->second.texture) {
      SDL_DestroyTexture(found->second.texture);
    }
    textures_.erase(found);
  }
  SDL_Texture* texture = createTexture(*sprite);
  textures_.emplace(sprite.get(), Entry{sprite, texture});
  return texture;
}

SDL_Texture* GraphicsDevice::createTexture(const Sprite& sprite) {
  const Image& image = sprite.image();
  if (image.empty()) {
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  Image uploaded = withEdgeColoursSpread(image);
  if (!texture ||
      SDL_UpdateTexture(texture, nullptr, uploaded.pixels.data(), image.width * 4) != 0) {
    log::error("A " + std::to_string(image.width) + "x" + std::to_string(image.height) +
               " sprite has no texture: " + SDL_GetError());
    if (texture) {
      SDL_DestroyTexture(texture);
    }
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Smooth when scaled or turned, as drawn pictures are.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void GraphicsDevice::releaseUnusedTextures() {
  std::erase_if(textures_, [](const auto& item) {
    const Entry& entry = item.second;
    if (!entry.sprite.expired()) {
      return false;
    }
    if (entry.texture) {
      SDL_DestroyTexture(entry.texture);
    }
    return true;
  });
}

}  // namespace platform
