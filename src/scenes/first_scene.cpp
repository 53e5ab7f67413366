#include "scenes/first_scene.h"

#include <string>

#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/style/theme.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/game_scene.h"
#include "scenes/run_long_managers.h"

namespace scenes {

namespace ui = platform::ui;
using ui::RectDef;

namespace {

// Plays the last selected level, the first one on a fresh installation.
class FirstSceneController final : public platform::Component {
 public:
  void Play() {
    if (Inkworks::GameManager::LevelLoaded() < 1) {
      Inkworks::GameManager::SetLevelLoaded(1);
    }
    platform::Engine::current().loadScene(std::string(kGameSceneName));
  }
};

}  // namespace

void buildFirstScene(platform::World& world) {
  AddRunLongManagers(world);
  ui::setTheme(art::kUiTheme);
  platform::Entity& camera = world.createEntity("Main Camera");
  camera.setTag(platform::kMainCameraTag);
  camera.addComponent<platform::Camera>().setBackgroundColor(art::kPaper);
  auto& controller = world.createEntity("FirstScene").addComponent<FirstSceneController>();

  platform::Entity& canvas = ui::createCanvas(world, "Canvas");
  platform::Entity& card = ui::createPanel(canvas, "Card", RectDef::fromTop(0, 900, {880, 1000}));
  ui::createImage(card, "Kucing", RectDef::fromTop(0, 230, {300, 300}), art::catFace(300))
      .setRaycastTarget(false);
  ui::createImage(card, "Tikus", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {200, -300}, {190, 190}},
                  art::mouseFace(190))
      .setRaycastTarget(false);
  ui::createLabel(card, "Title", RectDef::fromTop(0, 500, {800, 120}),
                  {.text = "Inkworks", .size = 110, .font = ui::Font::bold()});
  ui::createLabel(
      card, "Tagline", RectDef::fromTop(0, 610, {760, 70}),
      {.text = "Draw a line. Bring them together.", .size = 42, .color = art::kSoftInk});
  ui::createButton(card, "Play", RectDef::fromTop(0, 810, {520, 160}),
                   {.text = "Play", .color = art::kMint, .textSize = 64})
      .onClick()
      .bind(controller, &FirstSceneController::Play);
}

}  // namespace scenes
