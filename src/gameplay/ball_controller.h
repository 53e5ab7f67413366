#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/entity_template.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Rigidbody2D;
}

namespace Inkworks {

class GameManager;

// A character (cat or mouse). Watches its own contacts and its place on the screen and tells
// the session when the level is won (two characters of one layer meet) or lost (it dies).
class BallController : public platform::Component {
 public:
  static constexpr std::string_view kCat = "Kucing";
  static constexpr std::string_view kMouse = "Tikus";
  // How far past the screen's left, right and bottom edges (in screen widths or heights) a
  // character may go before it counts as fallen off.
  static constexpr float kScreenMargin = 0.015f;

  BallController() = default;
  explicit BallController(std::string name) : Nama(std::move(name)) {}

  std::string Nama;
  platform::Ref<GameManager> gameManager;
  platform::Ref<platform::Rigidbody2D> rigid2D;

 private:
  void start() override;
  void update() override;
  void onTriggerEnter2D(platform::Collider2D& other) override;
  void onCollisionEnter2D(const platform::Collision2D& collision) override;

  void MeetPartner(const BallController& partner);
  void BolaMati();
};

// Places a burst template at a point, plays it from the next frame on (after the end picture
// of a level ending now) for as long as `owner` lives, and lets it go when its particles have
// lived: the meeting and death effects both do this.
void PlayBurst(platform::Component& owner, const platform::EntityTemplate& burst,
               platform::Vector2 position);

}  // namespace Inkworks
