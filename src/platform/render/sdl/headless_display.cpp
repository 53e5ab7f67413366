/*
 * Pairs a memory surface with a software renderer drawing into it; the object made owns both and
 * frees them in reverse order.
 */
#include "platform/render/sdl/headless_display.h"

#include <algorithm>

namespace platform {

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::create(int width, int height,
                                                         std::string* error) {
  // Sizes below 1 become 1: 0 x -5 gives a 1 x 1 surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                        32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    if (error) {
      *error = std::string("Cannot make the headless display: ") + SDL_GetError();
    }
    // Still null if the surface failed, which SDL_FreeSurface ignores.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<HeadlessDisplay>(new HeadlessDisplay(surface, renderer));
}

HeadlessDisplay::HeadlessDisplay(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), device_(std::make_unique<GraphicsDevice>(renderer)) {}

HeadlessDisplay::~HeadlessDisplay() {
  device_.reset();  // its textures belong to the renderer
  // The renderer draws into the surface's pixels, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace platform
