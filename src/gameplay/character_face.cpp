/*
 * Picks a face each frame from the session's outcome and a running clock, and swaps the sprite
 * just when the choice changes. A win is tested before a loss, and either one overrides blinking.
 */
#include "gameplay/character_face.h"

#include <cmath>

#include "gameplay/game_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace Inkworks {

void CharacterFace::start() {
  session_ = world().findObjectOfType<GameManager>();
  renderer_ = getComponent<platform::SpriteRenderer>();
  clock_ = blinkPhase;
}

void CharacterFace::lateUpdate() {
  clock_ += platform::Time::deltaTime();
  State next = State::Calm;
  if (session_ && session_->win) {
    next = State::Happy;
  } else if (session_ && session_->gameOver) {
    // The blink fills the end of each cycle: with 3.2 and 0.14 seconds, the eyes close from 3.06
    // to 3.2, so a clock at 6.3 (3.1 into its cycle) blinks.
    next = State::Sad;
  } else if (std::fmod(clock_, kBlinkEvery) >= kBlinkEvery - kBlinkLength) {
    next = State::Blink;
  }
  if (next == state_) {
    return;
  }
  state_ = next;
  const auto& picture = pictures[static_cast<size_t>(next)];
  if (renderer_ && picture) {
    renderer_->setSprite(picture);
  }
}

}  // namespace Inkworks
