#include "platform/render/sdl/window_display.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/render/render_target.h"
#include "platform/render/sdl/target_texture.h"

namespace platform {
namespace {

constexpr Uint32 kAccelerated =
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kSoftware = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;

// Whether SDL's "accelerated" renderer is OpenGL drawn by the processor (Mesa's llvmpipe under a
// virtual display, say): slower than SDL's own software renderer with the pictures our device
// keeps there.
bool drawsOnSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name).find("opengl") == std::string_view::npos) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) {
    return false;
  }
  std::string lower(reinterpret_cast<const char*>(name));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "swrast", "software"},
      [&](const char* word) { return lower.find(word) != std::string::npos; });
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::create(const DisplayOptions& options,
                                                     std::string* error) {
  auto fail = [error](const std::string& what) -> std::unique_ptr<WindowDisplay> {
    if (error) {
      *error = what + ": " + SDL_GetError();
    }
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail("Cannot open a window (no display?)");
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(options.width, 1), std::max(options.height, 1),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    auto result = fail("Cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
  }
  SDL_Renderer* renderer =
      options.softwareRenderer ? nullptr : SDL_CreateRenderer(window, -1, kAccelerated);
  if (renderer && drawsOnSoftwareOpenGl(renderer)) {
    log::info("OpenGL draws in software here: drawing with SDL's software renderer instead");
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  } else if (!renderer && !options.softwareRenderer) {
    log::info(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
  }
  if (!renderer) {
    // SDL would otherwise show the software renderer's picture through an OpenGL renderer of
    // its own behind ours: a slow one where OpenGL itself runs on the processor.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, kSoftware);
  }
  if (!renderer) {
    auto result = fail("Cannot draw in the window");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
  }
  return std::unique_ptr<WindowDisplay>(new WindowDisplay(window, renderer));
}

WindowDisplay::WindowDisplay(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), device_(std::make_unique<GraphicsDevice>(renderer)) {}

WindowDisplay::~WindowDisplay() {
  device_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowDisplay::outputWidth() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int WindowDisplay::outputHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

void WindowDisplay::present(const RenderTarget& frame) {
  SDL_SetRenderTarget(renderer_, nullptr);
  // The frame is made at the window's size and hides it all; only a frame of another size (the
  // window was just resized) or none leaves something to clear.
  bool covers = frame.valid() && frame.width() == outputWidth() && frame.height() == outputHeight();
  if (!covers) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (frame.valid()) {
    SDL_SetTextureBlendMode(frame.texture().texture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame.texture().texture(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
