#include "platform/render/renderer.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_target.h"
#include "platform/render/renderable.h"
#include "platform/render/sdl/graphics_device.h"

namespace platform {
namespace {

// Bars with no camera to take their colour from.
constexpr Color kBars{0, 0, 0, 1};

}  // namespace

Renderer::Renderer(std::unique_ptr<Display> display) : display_(std::move(display)) {
  assert(display_ && "a renderer needs a display");
}

// The targets go before the display that made them.
Renderer::~Renderer() {
  screen_.reset();
}

GraphicsDevice& Renderer::device() const {
  return display_->device();
}

Subscription Renderer::addOverlay(std::function<void(DrawContext&)> draw) {
  // Each overlay starts from the screen's view, whatever the one before it set.
  return overlays_.subscribe([draw = std::move(draw)](DrawContext& context) {
    context.setView(View::ofReferenceScreen(context.picture()));
    draw(context);
  });
}

RenderTarget& Renderer::screenTarget() {
  // A minimised window may report no size at all.
  int width = std::max(display_->outputWidth(), 1);
  int height = std::max(display_->outputHeight(), 1);
  if (!screen_ || screen_->width() != width || screen_->height() != height) {
    screen_ = std::make_unique<RenderTarget>(device(), width, height);
    drawn_ = false;
  }
  return *screen_;
}

void Renderer::drawWorld(const Camera& camera, DrawContext& context) {
  // The bars beside a screen of another shape continue the camera's background, so the scene
  // reads as one sheet from edge to edge.
  context.fillBars(camera.backgroundColor());
  context.fillPicture(camera.backgroundColor());
  context.setView(View::ofWorld(camera.centre(), camera.orthographicSize(), context.picture()));
  std::vector<Renderable*> drawn;
  for (const auto& entity : camera.world().entities()) {
    if (!entity->isLive() || !entity->activeInHierarchy()) {
      continue;
    }
    for (Renderable* renderable : entity->getComponents<Renderable>()) {
      if (renderable->isActiveAndEnabled()) {
        drawn.push_back(renderable);
      }
    }
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](const Renderable* a, const Renderable* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  for (Renderable* renderable : drawn) {
    renderable->draw(context);
  }
}

void Renderer::renderWorld(const Camera& camera, RenderTarget& target) {
  DrawContext context(target);
  drawWorld(camera, context);
}

void Renderer::render() {
  bool draw = drawsThisFrame();
  drawRequested_ = false;
  if (!draw) {
    return;
  }
  RenderTarget& screen = screenTarget();
  {
    DrawContext context(screen);
    if (const Camera* camera = Camera::main()) {
      drawWorld(*camera, context);
    } else {
      context.clear(kBars);
    }
    overlays_.raise(context);
  }
  display_->present(screen);
  device().releaseUnusedTextures();
  drawn_ = true;
}

Image Renderer::captureScreen() const {
  return drawn_ && screen_ ? screen_->readPixels() : Image{};
}

void Renderer::captureScreenBgrx(Image& into) const {
  if (drawn_ && screen_) {
    screen_->readPixelsBgrx(into);
  } else {
    into = {};
  }
}

}  // namespace platform
