/*
 * Assembles the gallery scene: theme and camera first, then the controller, a main canvas of cards
 * and a second canvas for the message and colour panels. The controller must exist before the
 * cards, because each builder takes it to connect its controls. Everything is built in one pass,
 * and the interplay afterwards belongs to the controller.
 */
#include "scenes/ui_gallery_scene.h"

#include <array>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/style/theme.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/ui_gallery/gallery_builders.h"
#include "services/android_back_button_handler.h"

namespace scenes {
namespace {

namespace ui = platform::ui;

// Keeps the message and colour panels above the main canvas, which is created without an order of
// its own.
constexpr int kOverlayOrder = 10;
constexpr platform::Color kPawTint{0.29f, 0.2f, 0.15f, 0.06f};

struct Paw {
  // Y grows upwards, so positions down the page are negative: {70, -1840} lies 70 right of the
  // corner and 1840 below it.
  platform::Vector2 position;  // from the canvas's top-left corner
  float size;
};
constexpr std::array<Paw, 6> kPaws = {{{{70, -1840}, 120},
                                       {{980, -1800}, 90},
                                       {{900, -1870}, 60},
                                       {{160, -1880}, 60},
                                       {{540, -1880}, 70},
                                       {{1010, -170}, 50}}};

// Paw prints on the paper behind everything; they let presses through.
void addPaws(platform::Entity& canvas) {
  for (const Paw& paw : kPaws) {
    ui::Image& image = ui::createImage(
        canvas, "Paw", ui::RectDef::pinned({0, 1}, paw.position, {paw.size, paw.size}),
        art::paw(static_cast<int>(paw.size)), kPawTint);
    image.setRaycastTarget(false);
    image.rectTransform()->setPivot({0.5f, 0.5f});
  }
}

}  // namespace

void buildUIGalleryScene(platform::World& world) {
  ui::setTheme(art::kUiTheme);
  platform::Entity& cameraEntity = world.createEntity("Main Camera");
  cameraEntity.setTag(platform::kMainCameraTag);
  cameraEntity.addComponent<platform::Camera>().setBackgroundColor(art::kPaper);

  auto& controller = world.createEntity("Gallery").addComponent<UIGalleryController>();
  platform::Entity& canvas = ui::createCanvas(world, "Canvas");
  // Added before the cards, so the cards are laid over the prints.
  addPaws(canvas);
  gallery::buildTopBar(canvas, controller);
  gallery::buildButtonCard(canvas, controller);
  gallery::buildSliderCard(canvas, controller);
  gallery::buildScrollCard(canvas, controller);
  gallery::buildPanelCard(canvas, controller);
  gallery::buildMenu(canvas, controller);

  platform::Entity& overlay = ui::createCanvas(world, "Overlay", kOverlayOrder);
  gallery::buildMessagePanel(overlay, controller);
  gallery::buildColorPanel(overlay, controller);
  // Without the run-long managers the gallery brings its own, so its window can still close.
  world.createEntity("AndroidBackButtonHandler").addComponent<Inkworks::AndroidBackButtonHandler>();
}

}  // namespace scenes
