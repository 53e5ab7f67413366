/*
 * Builds a small physics playground in code: it paints its sprites on canvases, pairs them with
 * colliders of the same world size, and adds a camera, a pen and a reporter. Planks get no rigid
 * body and so stay put, while balls and crates get one and move. The reporter shares the pen's
 * entity, from which it reads the number of lines, and each frame it publishes the position and
 * angle of every rigid body in the world.
 */
#include "scenes/sandbox_scene.h"

#include <algorithm>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/run_long_managers.h"
#include "scenes/sandbox_pen.h"

namespace scenes {

using platform::Color;
using platform::Entity;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kPaper{0.98f, 0.96f, 0.9f, 1};
constexpr Color kWood{0.47f, 0.32f, 0.22f, 1};
constexpr Color kWoodLight{0.62f, 0.46f, 0.32f, 1};
// Images are painted at the sprites' default scale because fromImage is called without one; with
// another value here the pictures would no longer match their colliders.
constexpr float kPixelsPerUnit = platform::Sprite::kDefaultPixelsPerUnit;

// A plank of `size` world units: rounded wood with a lighter strip along its long side.
std::shared_ptr<const platform::Sprite> plankSprite(Vector2 size) {
  // The cast drops any fraction of a pixel, so the picture can be slightly smaller than the
  // collider, which keeps the exact size.
  int width = static_cast<int>(size.x * kPixelsPerUnit);
  int height = static_cast<int>(size.y * kPixelsPerUnit);
  platform::Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  // Corners, inset and strip all scale with the shorter side. The floor of 5.4 by 0.4 units gets
  // corners of 0.12, an inset of 0.06 and a strip 0.1 thick and 5.28 long.
  float thickness = std::min(w, h);
  canvas.fillRoundedRect({0, 0, w, h}, thickness * 0.3f, kWood);
  float inset = thickness * 0.15f;
  // The strip runs along x for the floor and the ramp, and along y for the walls, which are taller
  // than wide.
  Rect strip = w >= h ? Rect{inset, inset, w - 2 * inset, thickness * 0.25f}
                      : Rect{inset, inset, thickness * 0.25f, h - 2 * inset};
  canvas.fillRoundedRect(strip, thickness * 0.12f, kWoodLight);
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> ballSprite(float radius, Color color) {
  int side = static_cast<int>(radius * 2 * kPixelsPerUnit);
  float centre = static_cast<float>(side) / 2;
  platform::Canvas canvas(side, side);
  canvas.fillCircle({centre, centre}, centre, color);
  // The highlight stays inside the ball: its centre lies about 0.42 radii from the middle (0.3
  // along both axes) and it reaches 0.25 further, to about 0.67.
  canvas.fillCircle({centre * 0.7f, centre * 0.7f}, centre * 0.25f, {1, 1, 1, 0.45f});
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> crateSprite(float side) {
  int pixels = static_cast<int>(side * kPixelsPerUnit);
  float p = static_cast<float>(pixels);
  platform::Canvas canvas(pixels, pixels);
  canvas.fillRoundedRect({0, 0, p, p}, p * 0.12f, {0.85f, 0.55f, 0.25f, 1});
  canvas.fillRoundedRect({p * 0.12f, p * 0.12f, p * 0.76f, p * 0.76f}, p * 0.08f,
                         {0.93f, 0.68f, 0.36f, 1});
  // A brace in the border's colour, from 0.2 to 0.8 of the side, so that it ends within the inner
  // panel, which spans 0.12 to 0.88.
  canvas.drawLine({p * 0.2f, p * 0.2f}, {p * 0.8f, p * 0.8f}, p * 0.08f, {0.85f, 0.55f, 0.25f, 1});
  return platform::Sprite::fromImage(canvas.image());
}

// A fixed piece: with a collider but no Rigidbody2D, it holds up the loose shapes and is absent
// from the report's bodies. The box is given unrotated and turns with the entity.
void addPlank(platform::World& world, std::string name, Vector2 centre, Vector2 size,
              float degrees) {
  Entity& plank = world.createEntity(std::move(name));
  plank.transform().setPosition({centre.x, centre.y, 0});
  plank.transform().setAngleZ(degrees);
  plank.addComponent<platform::SpriteRenderer>(plankSprite(size));
  plank.addComponent<platform::BoxCollider2D>().setSize(size);
}

void addBall(platform::World& world, Vector2 centre, float radius, Color color) {
  Entity& ball = world.createEntity("Ball");
  ball.transform().setPosition({centre.x, centre.y, 0});
  // Order 2 keeps loose shapes under the pen's strokes, which are drawn at 5.
  ball.addComponent<platform::SpriteRenderer>(ballSprite(radius, color)).setSortingOrder(2);
  ball.addComponent<platform::CircleCollider2D>().setRadius(radius);
  ball.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
}

void addCrate(platform::World& world, Vector2 centre, float side) {
  Entity& crate = world.createEntity("Crate");
  crate.transform().setPosition({centre.x, centre.y, 0});
  crate.addComponent<platform::SpriteRenderer>(crateSprite(side)).setSortingOrder(2);
  crate.addComponent<platform::BoxCollider2D>().setSize({side, side});
  crate.addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
}

// Publishes where every body is, so that two headless runs can be compared.
class BodyReport final : public platform::Component {
  // Runs after the frame's updates, so a line finished by the pen in this frame is already
  // counted. The array is built afresh and replaces the last one, which leaves the final frame's
  // state in the report.
  void lateUpdate() override {
    platform::Json bodies = platform::Json::array();
    for (auto* body : world().findObjectsOfType<platform::Rigidbody2D>()) {
      const auto& transform = body->transform();
      bodies.push_back({{"name", body->entity().name()},
                        {"x", transform.position().x},
                        {"y", transform.position().y},
                        {"angle", transform.angleZ()}});
    }
    platform::RunReport::set("bodies", std::move(bodies));
    // Looks only on its own entity, so the count is published just when this component sits beside
    // the pen.
    if (auto* pen = getComponent<SandboxPen>()) {
      platform::RunReport::set("linesDrawn", pen->linesDrawn());
    }
  }
};

}  // namespace

void buildSandboxScene(platform::World& world) {
  AddRunLongManagers(world);
  Entity& cameraEntity = world.createEntity("Main Camera");
  // The pen turns pointer positions into world points through the main camera; without one, its
  // points all fall on the origin.
  cameraEntity.setTag(platform::kMainCameraTag);
  cameraEntity.addComponent<platform::Camera>().setBackgroundColor(kPaper);

  // The floor's top is at -4.4 + 0.2 = -4.2 and the walls reach down to -4.5, so they overlap at
  // the corners and leave no gap to fall through.
  addPlank(world, "Floor", {0, -4.4f}, {5.4f, 0.4f}, 0);
  addPlank(world, "Left Wall", {-2.7f, -1.5f}, {0.3f, 6}, 0);
  addPlank(world, "Right Wall", {2.7f, -1.5f}, {0.3f, 6}, 0);
  addPlank(world, "Ramp", {-1.2f, -1.5f}, {2.6f, 0.25f}, -14);
  // The first ball starts above the ramp. The second, at x = 1.4, starts above the crate, which
  // spans 1.15 to 1.85 and hangs 0.05 over the floor, so the shapes meet as they fall.
  addBall(world, {-1.9f, 0.5f}, 0.3f, {0.9f, 0.35f, 0.3f, 1});
  addBall(world, {1.4f, 2.5f}, 0.22f, {0.3f, 0.6f, 0.85f, 1});
  addCrate(world, {1.5f, -3.8f}, 0.7f);

  Entity& pen = world.createEntity("Pen");
  pen.addComponent<SandboxPen>();
  pen.addComponent<BodyReport>();
}

}  // namespace scenes
