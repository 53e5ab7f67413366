#include "platform/ui/ui_system.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/painter.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_tree.h"

namespace platform::ui {

void UISystem::sampleInput() {
  Engine& engine = Engine::current();
  if (const auto* input = engine.findSystem<InputSystem>()) {
    router_.route(input->state(), [&engine] { return UiTree(engine.world()); });
  }
}

void UISystem::render() {
  Engine& engine = Engine::current();
  advanceTweens(engine.world(), Time::deltaTime());
  auto* renderer = engine.findSystem<Renderer>();
  if (renderer && renderer != drawnBy_) {
    drawnBy_ = renderer;
    // The canvases are drawn as one layer: a UI that stays the same is composed once.
    overlay_ = renderer->addOverlay(
        [&engine, layer = std::make_shared<const LayerPictureKey>()](DrawContext& context) {
          Painter painter(context);
          context.beginLayer();
          UiTree(engine.world()).draw(painter);
          context.endLayer(layer);
        });
  }
  // Drawing lays out the grids; a frame that is not drawn still gets the same layout.
  if (renderer && !renderer->drawsThisFrame()) {
    UiTree(engine.world()).arrange();
  }
}

}  // namespace platform::ui
