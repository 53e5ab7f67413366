#include <functional>
#include <string>

#include "gameplay/qoz_tag_changer.h"
#include "gameplay/tags.h"
#include "level/obstacle_id.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/game_art.h"
#include "scenes/game_templates.h"

namespace scenes {

using platform::Entity;
using platform::Vector2;

namespace {

constexpr int kObstacleSortingOrder = 5;
// The rolling balls: a little smaller than a character, and three times as dense, so that one
// shoves a character or a crate aside rather than being stopped by it.
constexpr float kBallDiameter = 0.7f;
constexpr float kStoneDensity = 3;

using Art = std::function<std::shared_ptr<const platform::Sprite>(Vector2)>;

void addSprite(Entity& entity, std::shared_ptr<const platform::Sprite> sprite) {
  entity.addComponent<platform::SpriteRenderer>(std::move(sprite))
      .setSortingOrder(kObstacleSortingOrder);
}

void addId(Entity& entity, int id, bool deadly) {
  auto& obstacleId = entity.addComponent<Inkworks::ObstacleId>();
  obstacleId.id = id;
  obstacleId.isDeadObstacle = deadly;
}

// A solid that stays where the level puts it.
platform::EntityTemplate& MakeSolid(platform::World& world, std::string name, int id, Vector2 size,
                                    const Art& art) {
  auto sprite = art(size);
  return world.createTemplate(std::move(name), [=](Entity& solid) {
    addSprite(solid, sprite);
    solid.addComponent<platform::BoxCollider2D>().setSize(size);
    addId(solid, id, false);
  });
}

// A right-angled ramp rising to the right.
platform::EntityTemplate& MakeRamp(platform::World& world, int id, Vector2 size) {
  auto sprite = art::ramp(size);
  return world.createTemplate("Ramp", [=](Entity& ramp) {
    addSprite(ramp, sprite);
    Vector2 half{size.x / 2, size.y / 2};
    ramp.addComponent<platform::PolygonCollider2D>().setPoints(
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}});
    addId(ramp, id, false);
  });
}

// A pool that kills whatever character falls in: a trigger on the deadly layer.
platform::EntityTemplate& MakeDeadZone(platform::World& world, int id, Vector2 size) {
  auto sprite = art::deadZone(size);
  return world.createTemplate("DeadZone", [=](Entity& zone) {
    zone.setLayer(Inkworks::layers::kDead);
    addSprite(zone, sprite);
    auto& trigger = zone.addComponent<platform::BoxCollider2D>();
    trigger.setSize(size);
    trigger.setIsTrigger(true);
    addId(zone, id, true);
  });
}

// A solid that kills on touch: an obstacle on the deadly layer.
platform::EntityTemplate& MakeSpikes(platform::World& world, int id, Vector2 size) {
  auto sprite = art::spikes(size);
  return world.createTemplate("Spikes", [=](Entity& spikes) {
    spikes.setTag(Inkworks::tags::kObstacle);
    spikes.setLayer(Inkworks::layers::kDead);
    addSprite(spikes, sprite);
    spikes.addComponent<platform::BoxCollider2D>().setSize(size);
    addId(spikes, id, true);
  });
}

// A crate that hangs still with the characters until the first line is done, then falls.
platform::EntityTemplate& MakeCrate(platform::World& world, int id, float side) {
  auto sprite = art::crate(side);
  return world.createTemplate("Crate", [=](Entity& crate) {
    crate.setTag(Inkworks::tags::kObstacle);
    addSprite(crate, sprite);
    auto& box = crate.addComponent<platform::BoxCollider2D>();
    box.setSize({side, side});
    box.setFriction(0.6f);
    crate.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
    addId(crate, id, false);
  });
}

// A heavy ball that rolls from the first frame. It is made untagged, so the session does not
// hold it still with the crates, and its own tag changer makes it an "Obstacle" once the level
// is placed: on the deadly layer it then kills the character it touches.
platform::EntityTemplate& MakeRollingBall(platform::World& world, std::string name, int id,
                                          float solidDiameter, bool deadly,
                                          std::shared_ptr<const platform::Sprite> sprite) {
  return world.createTemplate(std::move(name), [=](Entity& ball) {
    if (deadly) {
      ball.setLayer(Inkworks::layers::kDead);
    }
    addSprite(ball, sprite);
    auto& round = ball.addComponent<platform::CircleCollider2D>();
    round.setRadius(solidDiameter / 2);
    round.setDensity(kStoneDensity);
    round.setFriction(0.6f);
    ball.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
    ball.addComponent<QozTagChanger>().objects = {&ball};
    addId(ball, id, deadly);
  });
}

}  // namespace

TemplateList MakeObstacleTemplates(platform::World& world) {
  return {
      &MakeSolid(world, "Platform", 1, {2.0f, 0.3f}, art::wall),
      &MakeSolid(world, "PlatformShort", 2, {1.0f, 0.3f}, art::wall),
      &MakeSolid(world, "PlatformLong", 3, {4.0f, 0.3f}, art::wall),
      &MakeSolid(world, "Wall", 4, {0.3f, 2.0f}, art::wall),
      &MakeSolid(world, "Block", 5, {1.0f, 1.0f}, art::wall),
      &MakeRamp(world, 6, {1.5f, 1.0f}),
      &MakeDeadZone(world, 7, {2.0f, 0.5f}),
      &MakeSpikes(world, 8, {1.0f, 0.4f}),
      &MakeCrate(world, 9, 0.6f),
      &MakeRollingBall(world, "Boulder", 14, kBallDiameter, false, art::boulder(kBallDiameter)),
      // Only the spikes' thin tips stand beyond the ball that collides.
      &MakeRollingBall(world, "SpikeBall", 15, kBallDiameter * 0.9f, true,
                       art::spikeBall(kBallDiameter)),
  };
}

}  // namespace scenes
