/*
 * Builds a small play scene in code and lets a test drive it one frame at a time without a window.
 * A test writes its levels first, then calls startSession, which assembles the entities, wakes
 * them and runs one frame. After that, pointer calls queue positions for coming frames and the
 * engine is run to consume them. Meanwhile the fixture records every game-ended and state-changed
 * event for the test to compare. Level records name characters and obstacles by the names of the
 * templates created here, so the two have to agree.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../headless_systems.h"
#include "../platform/storage/temp_folder.h"
#include "gameplay/ball_controller.h"
#include "gameplay/character_face.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/qoz_baut_pen.h"
#include "gameplay/qoz_tag_changer.h"
#include "gameplay/tags.h"
#include "gameplay/wire_controller.h"
#include "gameplay/wire_destroyer.h"
#include "level/level_data.h"
#include "level/level_json.h"
#include "level/obstacle_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_pointer.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/particle_burst.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playscene/qoz_color_picker_game_scene.h"

namespace Inkworks::test {

using platform::Vector2;

// Tests work out resting heights from this: a character on a surface at 2.5 has its centre at 2.9.
inline constexpr float kBallRadius = 0.4f;
inline constexpr platform::Color kCatTint{0.9f, 0.5f, 0.1f, 1};

// A play scene in miniature: the session with its ink, a camera, a pen, two character
// templates and a few obstacle templates, a headless renderer and a scripted pointer the
// test feeds frame by frame. Levels are written into a level file of the test's own.
class SessionFixture : public ::testing::Test {
 public:
  SessionFixture() {
    // Keeps a pointer to the scripted pointer among the systems, so that the test can go on
    // feeding it after the engine starts running.
    pointer_ = &inkworks_test::addHeadlessSystems(engine);
    // The events are static and not tied to one session, so subscribing once here covers every
    // session that a test starts.
    events_ = GameManager::GameEnded.subscribe(
        [this](bool isWin, bool isFirstWin) { ended.emplace_back(isWin, isFirstWin); });
    states_ = GameManager::GameStateChanged.subscribe(
        [this](GameState now, GameState old) { changes.emplace_back(now, old); });
  }

  // Writes the level file with these records, in order.
  void writeLevels(const std::vector<LevelData>& levels) {
    std::string text;
    for (const LevelData& level : levels) {
      // The separator goes before each record but the first, so the text does not end in one. An
      // empty list writes an empty file.
      text += (text.empty() ? "" : ";\n") + ToJsonLine(level);
    }
    platform::test::writeFile(resources / "Json/LevelsData.json", text);
  }

  static LevelData catAndMouse(int number, Vector2 cat, Vector2 mouse,
                               std::vector<ObstacleData> obstacles = {}) {
    LevelData level;
    level.levelNumber = number;
    // Names and positions are matched by index: the cat is entry 0 and the mouse entry 1. Both
    // names have to match the character templates given to the manager.
    level.ballsName = {"Kucing", "Tikus"};
    level.ballsPosition = {cat, mouse};
    level.listObstacleData = std::move(obstacles);
    return level;
  }

  static ObstacleData obstacle(std::string id, Vector2 position, Vector2 scale = {1, 1}) {
    ObstacleData placed;
    // Has to be the name of one of the obstacle templates below, such as "Wall" or "Crate".
    placed.id = std::move(id);
    placed.position = position;
    placed.scale = scale;
    return placed;
  }

  // Builds the scene for `level` and runs its first frame.
  GameManager& startSession(int level, Mode mode = Mode::GameplayMode) {
    // Set before the scene is built, so that the manager finds its level number when it wakes.
    GameManager::SetLevelLoaded(level);
    auto& world = engine.world();
    // Nothing wakes until endBuild, so the fields filled in between are in place when the
    // components first run.
    world.beginBuild();
    platform::Entity& run = world.createEntity("RunLong");
    run.addComponent<CoinManager>();
    run.addComponent<ScoreManager>();
    platform::Entity& cameraEntity = world.createEntity("Main Camera");
    // The camera carries the main camera tag; worldToScreen assumes its default size and position.
    cameraEntity.setTag(platform::kMainCameraTag);
    cameraEntity.addComponent<platform::Camera>();

    platform::Entity& pen = world.createEntity("Pen");
    pen.addComponent<Qoz_BAUT_Pen>();
    pen.createChild("Picture").addComponent<platform::SpriteRenderer>(dot());

    auto& obstacles = world.createEntity("Obstacles").addComponent<ObstacleManager>();
    obstacles.obstacles = obstacleTemplates();

    platform::Entity& session = world.createEntity("GameManager");
    auto& manager = session.addComponent<GameManager>();
    manager.mode = mode;
    manager.obstacleManager = obstacles;
    manager.theBallsPrefab = {characterTemplate("Kucing"), characterTemplate("Tikus")};
    // The template has no sprite of its own. The picture comes from the level's hint file when a
    // hint is bought.
    manager.hintPrefab = &engine.world().createTemplate("Hint", [](platform::Entity& hint) {
      hint.setTag(tags::kHint);
      hint.addComponent<platform::SpriteRenderer>();
    });
    manager.explores = burst("explores");
    manager.winning = burst("winning");
    manager.lineColor = {0.1f, 0.2f, 0.6f, 1};
    manager.lineMaterial = std::make_shared<platform::Material>();
    dressScene(world, session, session.addComponent<Qoz_ColorPicker_GameScene>());
    world.endBuild();
    // This counts as frame 1, in which components start. Tests that count frames include it, such
    // as 61 after running another 60.
    engine.runFrame();
    session_ = &manager;
    return manager;
  }

  // Valid from startSession until its scene is unloaded; a later startSession points it at the new
  // manager.
  GameManager& session() { return *session_; }
  // Needs a running session, since it goes through the scene's shared instance.
  Qoz_ColorPicker_GameScene& ink() { return *Qoz_ColorPicker_GameScene::Instance; }

  // The next frame's pointer, at a world point.
  uint64_t nextFrame() { return engine.time().frameCount + 1; }
  void press(Vector2 world) { at(world, &platform::ScriptedPointer::press); }
  void hold(Vector2 world) { at(world, &platform::ScriptedPointer::hold); }
  void release(Vector2 world) { at(world, &platform::ScriptedPointer::release); }
  // A stroke through the points, one per frame, then the release.
  void draw(const std::vector<Vector2>& points) {
    press(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      hold(points[i]);
    }
    release(points.back());
  }
  // Takes two frames and has no hold between them, so it ends a stroke without drawing. Tests use
  // it to set the characters and crates free.
  void tap(Vector2 world) {
    press(world);
    release(world);
  }

  // Looks the name up afresh on each call and skips entities that are no longer live, so the size
  // of the result shows whether something was destroyed. Inactive entities are included. The world
  // owns the entities, so a pointer must not be used after its entity is gone.
  std::vector<platform::Entity*> named(std::string_view name) {
    std::vector<platform::Entity*> found;
    for (const auto& entity : engine.world().entities()) {
      if (entity->isLive() && entity->name() == name) {
        found.push_back(entity.get());
      }
    }
    return found;
  }
  platform::Entity& character(const std::string& name, size_t index = 0) {
    // at() throws when there are too few matches, so a wrong name fails the test and does not read
    // outside the list.
    return *named(name).at(index);
  }

  // Runs frames until `done`, for work that finishes on a thread (the end picture's file);
  // false if it has not after about five seconds.
  template <class Done>
  bool runUntil(Done done) {
    // `done` is asked before each frame, so work that is already finished costs no frame. The
    // pause gives the other thread time, and 5000 pauses of a millisecond make up the five
    // seconds.
    for (int frame = 0; frame < 5000 && !done(); ++frame) {
      engine.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, because the work may have finished during the last frame or pause.
    return done();
  }

  // The order of these members matters. Both folders come before the storage that takes their
  // paths, and the storage before the engine. Destruction runs the other way, so the engine goes
  // first and the folders last.
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  // One pair per end of a level, in order: whether it was won, then whether it was a first win.
  std::vector<std::pair<bool, bool>> ended;
  // Each pair holds the new state first and the old one second, in the order of the event's
  // arguments.
  std::vector<std::pair<GameState, GameState>> changes;

 protected:
  // Adds to the scene while it is built, before anything in it wakes.
  virtual void dressScene(platform::World&, platform::Entity&, Qoz_ColorPicker_GameScene&) {}

 private:
  using Push = void (platform::ScriptedPointer::*)(uint64_t, float, float);
  // Each call takes the next frame after the ones already scripted.
  void at(Vector2 world, Push push) {
    // Calls made without running the engine line up one after another: after frame 1, a press, a
    // hold and a release land on frames 2, 3 and 4. If the engine has run past the end of the
    // script, the next call lands on the coming frame and not on one already over.
    uint64_t frame = std::max(nextFrame(), pointer_->lastFrame() + 1);
    Vector2 screen = worldToScreen(world);
    (pointer_->*push)(frame, screen.x, screen.y);
  }

 public:
  static Vector2 worldToScreen(Vector2 world) {
    // The default camera: 10 units tall on the 1080 x 1920 reference, centred on the origin.
    constexpr float kPixelsPerUnit = 192;
    // 1920 pixels over 10 units give 192 per unit, and screen y grows upwards like world y. For
    // example, (-2, -3) becomes (540 - 384, 960 - 576) = (156, 384).
    return {540 + world.x * kPixelsPerUnit, 960 + world.y * kPixelsPerUnit};
  }

 private:
  static std::shared_ptr<const platform::Sprite> dot() {
    return platform::Sprite::fromImage(platform::Image(8, 8, {1, 1, 1, 1}));
  }

  platform::Ref<platform::EntityTemplate> characterTemplate(const std::string& name) {
    // The name is captured by copy because the parameter may refer to a temporary string, which is
    // gone once this function returns.
    return &engine.world().createTemplate(name, [name](platform::Entity& ball) {
      ball.setTag(tags::kBall);
      ball.setLayer(layers::kCharacters);
      ball.addComponent<platform::SpriteRenderer>(dot()).setColor(kCatTint);
      ball.addComponent<platform::CircleCollider2D>().setRadius(kBallRadius);
      ball.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
      ball.addComponent<BallController>(name);
      ball.addComponent<CharacterFace>();
    });
  }

  platform::Ref<platform::EntityTemplate> burst(const std::string& name) {
    return &engine.world().createTemplate(name, [](platform::Entity& effect) {
      platform::BurstSettings settings;
      // The effect stays quiet when it is created, until something plays it.
      settings.playOnStart = false;
      settings.startLifetime = 0.5f;
      effect.addComponent<platform::ParticleBurst>(settings);
    });
  }

  // The four dead-layer boxes DeadZone, TaggedDeadZone, Spikes and DeadBlock cover each pairing of
  // tagged or untagged with trigger or solid, so tests can tell which of these properties matters.
  // Crate has both the obstacle tag and a body, which puts it among the obstacles the manager
  // holds still until a stroke ends.
  std::vector<platform::Ref<platform::EntityTemplate>> obstacleTemplates() {
    auto& world = engine.world();
    return {
        &world.createTemplate("Wall",
                              [](platform::Entity& wall) {
                                wall.addComponent<platform::BoxCollider2D>().setSize({1, 1});
                              }),
        &world.createTemplate("DeadZone",
                              [](platform::Entity& zone) {
                                zone.setLayer(layers::kDead);
                                auto& box = zone.addComponent<platform::BoxCollider2D>();
                                box.setSize({1, 1});
                                box.setIsTrigger(true);
                              }),
        &world.createTemplate("TaggedDeadZone",
                              [](platform::Entity& zone) {
                                zone.setLayer(layers::kDead);
                                zone.setTag(tags::kObstacle);
                                auto& box = zone.addComponent<platform::BoxCollider2D>();
                                box.setSize({1, 1});
                                box.setIsTrigger(true);
                              }),
        &world.createTemplate("Spikes",
                              [](platform::Entity& spikes) {
                                spikes.setLayer(layers::kDead);
                                spikes.setTag(tags::kObstacle);
                                spikes.addComponent<platform::BoxCollider2D>().setSize({1, 1});
                              }),
        &world.createTemplate("DeadBlock",
                              [](platform::Entity& block) {
                                block.setLayer(layers::kDead);
                                block.addComponent<platform::BoxCollider2D>().setSize({1, 1});
                              }),
        &world.createTemplate("Conveyor",
                              [](platform::Entity& belt) {
                                auto& box = belt.addComponent<platform::BoxCollider2D>();
                                // The top of the belt is 0.15 above its position, so a crate 0.5
                                // high rests on it when placed 0.4 higher.
                                box.setSize({2, 0.3f});
                                box.setFriction(0);  // so that even a box slides along
                                belt.addComponent<ConveyorController>();
                                belt.createChild("Roller");
                              }),
        &world.createTemplate("Wire",
                              [](platform::Entity& wire) {
                                wire.setLayer(layers::kDead);
                                auto& box = wire.addComponent<platform::BoxCollider2D>();
                                box.setSize({2, 0.2f});
                                box.setIsTrigger(true);
                                wire.addComponent<WireController>();
                                // The wire shows one of these two children at a time; tests find
                                // them by name to see which.
                                wire.createChild("Look0");
                                wire.createChild("Look1");
                              }),
        &world.createTemplate("Button",
                              [](platform::Entity& button) {
                                button.addComponent<platform::BoxCollider2D>().setSize({1, 0.2f});
                                auto& destroyer = button.addComponent<WireDestroyer>();
                                platform::Entity& cap = button.createChild("Cap");
                                // The base reaches up to 0.1 and the cap is 0.2 high, so a centre
                                // at 0.2 puts the cap exactly on the base, with its top at 0.3.
                                cap.transform().setLocalPosition({0, 0.2f, 0});
                                cap.transform().setLocalScale({0.8f, 1, 1});
                                cap.addComponent<platform::BoxCollider2D>().setSize({1, 0.2f});
                                cap.addComponent<QozWireDestroyerChild>();
                                // Ties the destroyer to the cap of its own button, so that with
                                // two buttons in a level only the pressed one is flattened.
                                destroyer.TheButton = &cap;
                              }),
        &world.createTemplate("Retagged",
                              [](platform::Entity& holder) {
                                platform::Entity& part = holder.createChild("Part");
                                part.addComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
                                // The part has a body but no obstacle tag here; QozTagChanger on
                                // the holder gives it the tag in the running scene.
                                part.addComponent<platform::Rigidbody2D>();
                                holder.addComponent<QozTagChanger>().objects = {&part};
                              }),
        &world.createTemplate("Crate",
                              [](platform::Entity& crate) {
                                crate.setTag(tags::kObstacle);
                                crate.addComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
                                crate.addComponent<platform::Rigidbody2D>();
                              }),
    };
  }

  platform::ScriptedPointer* pointer_ = nullptr;
  GameManager* session_ = nullptr;
  // Declared last, so both subscriptions are destroyed first, before the vectors that their
  // callbacks write to and before the engine.
  platform::Subscription events_;
  platform::Subscription states_;
};

}  // namespace Inkworks::test
