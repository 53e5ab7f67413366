/*
 * Builds the scene in which one level is played. It makes the camera, the pen and the obstacle
 * manager, then a session entity whose GameManager receives the templates it will create pieces
 * from. The screens come last and are chained: the ink bar needs the session's ink, the shop
 * windows need the play screens, and the tutorial needs the results of both. Moving a step up
 * breaks whatever it takes from an earlier one.
 */
#include "scenes/game_scene.h"

#include <memory>

#include "gameplay/game_manager.h"
#include "gameplay/qoz_baut_pen.h"
#include "level/obstacle_manager.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "scenes/art/game_art.h"
#include "scenes/game_service_corner.h"
#include "scenes/game_templates.h"
#include "scenes/game_top_bar.h"
#include "scenes/play_screens.h"
#include "scenes/run_long_managers.h"
#include "scenes/session_report.h"
#include "scenes/shop_window.h"
#include "scenes/tutorial_overlay.h"

namespace scenes {

using platform::Entity;

namespace {

// Far below the pen's order, which leaves room between the two for the level's pieces.
constexpr int kBackgroundSortingOrder = -100;
constexpr int kPenSortingOrder = 40;
// The base award of a win: a first win without a hint earns three times this.
constexpr int kHeartsPerWin = 1;

void AddCamera(platform::World& world) {
  Entity& camera = world.createEntity("Main Camera");
  camera.setTag(platform::kMainCameraTag);
  camera.addComponent<platform::Camera>().setBackgroundColor(art::kPaper);
  Entity& background = world.createEntity("Background");
  background.addComponent<platform::SpriteRenderer>(art::background())
      .setSortingOrder(kBackgroundSortingOrder);
}

// The picture is a child of the pen, so it can be offset or hidden without touching the entity
// that carries the logic.
void AddPen(platform::World& world) {
  Entity& pen = world.createEntity("Pen");
  pen.addComponent<Qoz_BAUT_Pen>();
  pen.createChild("PenPicture")
      .addComponent<platform::SpriteRenderer>(art::pen())
      .setSortingOrder(kPenSortingOrder);
}

}  // namespace

void buildGameScene(platform::World& world) {
  AddRunLongManagers(world);
  AddCamera(world);
  AddPen(world);

  auto& obstacles = world.createEntity("ObstacleManager").addComponent<Inkworks::ObstacleManager>();
  obstacles.obstacles = MakeObstacleTemplates(world);
  // The machines join the plain obstacles in one list, so a level record's name is looked up in a
  // single place.
  for (auto& machine : MakeMachineTemplates(world)) {
    obstacles.obstacles.push_back(machine);
  }

  Entity& session = world.createEntity("GameManager");
  auto& manager = session.addComponent<Inkworks::GameManager>();
  manager.mode = Inkworks::Mode::GameplayMode;
  manager.obstacleManager = obstacles;
  manager.theBallsPrefab = MakeCharacterTemplates(world);
  manager.hintPrefab = MakeHintTemplate(world);
  manager.explores = MakeDeathBurst(world);
  manager.winning = MakeMeetingBurst(world);
  manager.lineColor = art::kDefaultInk;
  manager.lineMaterial = std::make_shared<platform::Material>();
  manager.heartsPerWin = kHeartsPerWin;
  auto& ink = session.addComponent<Qoz_ColorPicker_GameScene>();
  session.addComponent<SessionReport>();
  // The first of the screens, as it also sets the UI theme.
  AddInkBar(world, ink);
  const PlayScreens screens = AddPlayScreens(world, manager);
  QozAdditionalUtilities& extras = AddShopWindows(world, manager.lineColor, screens);
  // Must follow AddShopWindows: the corner searches the world for the QozAdditionalUtilities, and
  // its buttons get no click sound if none is found.
  AddGameServiceCorner(world);
  AddTutorial(world, screens, ink, extras);
}

}  // namespace scenes
