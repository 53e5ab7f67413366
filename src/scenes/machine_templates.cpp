#include <string>

#include "gameplay/conveyor_controller.h"
#include "gameplay/tags.h"
#include "gameplay/wire_controller.h"
#include "gameplay/wire_destroyer.h"
#include "level/obstacle_id.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/game_art.h"
#include "scenes/game_templates.h"

namespace scenes {

using platform::Entity;
using platform::Vector2;

namespace {

constexpr int kMachineSortingOrder = 6;
constexpr float kRollerDiameter = 0.24f;
// A conveyor placed without a speed of its own turns at this many degrees per second.
constexpr float kDefaultConveyorSpeed = 100;

void addSprite(Entity& entity, std::shared_ptr<const platform::Sprite> sprite, int order) {
  entity.addComponent<platform::SpriteRenderer>(std::move(sprite)).setSortingOrder(order);
}

void addId(Entity& entity, int id, bool deadly) {
  auto& obstacleId = entity.addComponent<Inkworks::ObstacleId>();
  obstacleId.id = id;
  obstacleId.isDeadObstacle = deadly;
}

// A belt over its rollers. The belt collides; the rollers (its only children) just turn.
platform::EntityTemplate& MakeConveyor(platform::World& world, std::string name, int id,
                                       Vector2 size, int rollers) {
  auto belt = art::conveyorBelt(size);
  auto roller = art::conveyorRoller(kRollerDiameter);
  return world.createTemplate(std::move(name), [=](Entity& conveyor) {
    addSprite(conveyor, belt, kMachineSortingOrder);
    auto& surface = conveyor.addComponent<platform::BoxCollider2D>();
    surface.setSize(size);
    surface.setFriction(0.8f);
    conveyor.addComponent<Inkworks::ConveyorController>().rotateSpeed = kDefaultConveyorSpeed;
    float spacing = (size.x - 2 * kRollerDiameter) / static_cast<float>(rollers - 1);
    for (int i = 0; i < rollers; ++i) {
      Entity& wheel = conveyor.createChild("Roller");
      wheel.transform().setLocalPosition(
          {-size.x / 2 + kRollerDiameter + spacing * static_cast<float>(i), 0, 0});
      addSprite(wheel, roller, kMachineSortingOrder + 1);
    }
    addId(conveyor, id, false);
  });
}

// A live wire: deadly for as long as it exists (a trigger on the deadly layer, not tagged
// "Obstacle"), its two looks taking turns on its two children. A wire button removes it.
platform::EntityTemplate& MakeWire(platform::World& world, int id, Vector2 size) {
  auto look0 = art::wire(size, 0);
  auto look1 = art::wire(size, 1);
  return world.createTemplate("Wire", [=](Entity& wire) {
    wire.setLayer(Inkworks::layers::kDead);
    auto& zone = wire.addComponent<platform::BoxCollider2D>();
    zone.setSize(size);
    zone.setIsTrigger(true);
    wire.addComponent<Inkworks::WireController>();
    addSprite(wire.createChild("Look0"), look0, kMachineSortingOrder);
    addSprite(wire.createChild("Look1"), look1, kMachineSortingOrder);
    addId(wire, id, true);
  });
}

// The wire button: a base with the cap "TheButton" on top; a character touching either cuts
// every wire, and the cap flattens onto the base.
platform::EntityTemplate& MakeWireButton(platform::World& world, int id) {
  constexpr Vector2 kBase{0.8f, 0.12f};
  constexpr Vector2 kCap{0.56f, 0.14f};
  auto base = art::wireButtonBase(kBase);
  auto cap = art::wireButtonCap(kCap);
  return world.createTemplate("WireButton", [=](Entity& button) {
    addSprite(button, base, kMachineSortingOrder + 1);
    button.addComponent<platform::BoxCollider2D>().setSize(kBase);
    auto& destroyer = button.addComponent<Inkworks::WireDestroyer>();
    Entity& top = button.createChild("TheButton");
    top.transform().setLocalPosition({0, kBase.y / 2, 0});
    addSprite(top, cap, kMachineSortingOrder);
    auto& capCollider = top.addComponent<platform::BoxCollider2D>();
    capCollider.setSize(kCap);
    // Grows up from the cap's foot, so that flattening presses it down onto the base.
    capCollider.setOffset({0, kCap.y / 2});
    top.addComponent<Inkworks::QozWireDestroyerChild>();
    destroyer.TheButton = &top;
    addId(button, id, false);
  });
}

}  // namespace

TemplateList MakeMachineTemplates(platform::World& world) {
  return {
      &MakeConveyor(world, "Conveyor", 10, {2.0f, 0.3f}, 4),
      &MakeConveyor(world, "ConveyorLong", 11, {3.4f, 0.3f}, 6),
      &MakeWire(world, 12, {2.0f, 0.2f}),
      &MakeWireButton(world, 13),
  };
}

}  // namespace scenes
