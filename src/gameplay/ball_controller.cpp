#include "gameplay/ball_controller.h"

#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"

namespace Inkworks {

void PlayBurst(platform::World& world, const platform::EntityTemplate& burst,
               platform::Vector2 position, const platform::Color* startColor) {
  platform::Entity& effect = world.instantiate(burst, {position.x, position.y, 0});
  auto* particles = effect.getComponent<platform::ParticleBurst>();
  if (particles == nullptr) {
    world.destroy(effect);
    return;
  }
  if (startColor != nullptr) {
    particles->settings().startColor = *startColor;
  }
  // The burst lets its entity go once its particles have lived their lifetime.
  particles->settings().destroyAfterLifetime = true;
  particles->play();
}

void BallController::start() {
  gameManager = world().findObjectOfType<GameManager>();
  rigid2D = getComponent<platform::Rigidbody2D>();
}

void BallController::update() {
  if (!gameManager || gameManager->gameOver) {
    return;
  }
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return;
  }
  platform::Vector3 viewport = camera->worldToViewport(transform().position());
  // No upper bound: a character thrown over the top may fall back.
  if (viewport.x < -kScreenMargin || viewport.x > 1 + kScreenMargin ||
      viewport.y < -kScreenMargin) {
    BolaMati();
  }
}

void BallController::onTriggerEnter2D(platform::Collider2D& other) {
  if (!gameManager || gameManager->gameOver || other.entity().compareTag(tags::kObstacle)) {
    return;
  }
  if (other.entity().layer() == layers::kDead) {
    BolaMati();
  }
}

void BallController::onCollisionEnter2D(const platform::Collision2D& collision) {
  if (!gameManager || gameManager->win || gameManager->gameOver || collision.other == nullptr) {
    return;
  }
  platform::Entity& other = *collision.other;
  if (other.compareTag(tags::kBall)) {
    const auto* partner = other.getComponent<BallController>();
    if (other.layer() == entity().layer()) {
      if (partner != nullptr) {
        MeetPartner(*partner);
      }
    } else if (partner != nullptr && Nama == kMouse && partner->Nama == kCat) {
      BolaMati();
    }
  } else if (other.compareTag(tags::kObstacle) && other.layer() == layers::kDead) {
    BolaMati();
  }
}

void BallController::MeetPartner(const BallController& partner) {
  gameManager->Menang();
  if (gameManager->winning) {
    platform::Vector3 a = transform().position();
    platform::Vector3 b = partner.transform().position();
    PlayBurst(world(), *gameManager->winning, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
}

void BallController::BolaMati() {
  auto* sprite = getComponent<platform::SpriteRenderer>();
  if (gameManager->explores) {
    platform::Color color = sprite ? sprite->color() : platform::Color{};
    PlayBurst(world(), *gameManager->explores, transform().position().xy(), &color);
  }
  if (sprite != nullptr) {
    sprite->setEnabled(false);
  }
  if (rigid2D) {
    rigid2D->setBodyType(platform::BodyType::Kinematic);
  }
  gameManager->GameOver();
}

}  // namespace Inkworks
