#pragma once

#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Inkworks {

class GameManager;

// A character's face: calm with a blink now and then while the level runs, happy once it is
// won, sad once it is lost. It only swaps the character's picture, so it never touches physics.
class CharacterFace : public platform::Component {
 public:
  enum class State { Calm, Blink, Happy, Sad };
  static constexpr float kBlinkEvery = 3.2f;  // seconds from one blink to the next
  static constexpr float kBlinkLength = 0.14f;

  // The picture for each state, in the order of State.
  std::array<std::shared_ptr<const platform::Sprite>, 4> pictures;
  // Seconds into the blink cycle at the start, so that two characters do not blink as one.
  float blinkPhase = 0;

  State state() const { return state_; }

 private:
  void start() override;
  void lateUpdate() override;

  platform::Ref<GameManager> session_;
  platform::Ref<platform::SpriteRenderer> renderer_;
  float clock_ = 0;
  State state_ = State::Calm;
};

}  // namespace Inkworks
