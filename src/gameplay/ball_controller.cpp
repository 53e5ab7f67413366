#include "gameplay/ball_controller.h"

#include <algorithm>

#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "platform/core/entity.h"
#include "platform/core/sequence.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_burst.h"

namespace Inkworks {

namespace {

// A burst's particles start to fly a frame after it is placed: an end picture taken in the
// frame a level ends shows the faces, not the burst over them.
platform::Sequence PlayNextFrame(platform::Ref<platform::ParticleBurst> particles) {
  co_await platform::nextFrame();
  if (particles) {
    particles->play();
  }
}

// `point` pulled in to lie at least `inset` world units inside the main camera's view.
platform::Vector2 inView(platform::Vector2 point, float inset) {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return point;
  }
  platform::Vector2 centre = camera->centre();
  float halfWidth = std::max(camera->halfWidth() - inset, 0.0f);
  float halfHeight = std::max(camera->orthographicSize() - inset, 0.0f);
  return {std::clamp(point.x, centre.x - halfWidth, centre.x + halfWidth),
          std::clamp(point.y, centre.y - halfHeight, centre.y + halfHeight)};
}

}  // namespace

void PlayBurst(platform::Component& owner, const platform::EntityTemplate& burst,
               platform::Vector2 position) {
  platform::World& world = owner.world();
  platform::Entity& effect = world.instantiate(burst, {position.x, position.y, 0});
  auto* particles = effect.getComponent<platform::ParticleBurst>();
  if (particles == nullptr) {
    world.destroy(effect);
    return;
  }
  // The burst lets its entity go once its particles have lived their lifetime.
  particles->settings().destroyAfterLifetime = true;
  owner.startSequence(PlayNextFrame(particles));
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
    PlayBurst(*this, *gameManager->winning, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
}

void BallController::BolaMati() {
  // The character stays in sight where it died, with its sad face, out of the simulation: one
  // that went over an edge comes back just inside it, and its puff pops there.
  if (rigid2D) {
    rigid2D->setBodyType(platform::BodyType::Kinematic);
    rigid2D->setVelocity({0, 0});
    rigid2D->setAngularVelocity(0);
    rigid2D->setSimulated(false);
  }
  const auto* circle = getComponent<platform::CircleCollider2D>();
  platform::Vector3 at = transform().position();
  platform::Vector2 framed = inView(at.xy(), circle ? circle->radius() : 0);
  transform().setPosition({framed.x, framed.y, at.z});
  if (gameManager->explores) {
    PlayBurst(*this, *gameManager->explores, framed);
  }
  gameManager->GameOver();
}

}  // namespace Inkworks
