#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {
class GameManager;
}

// The play scene's ink: keeps the live tank level, which drawing drains and a win turns into
// score, and applies the bought pen colour to the session's lines. On the session's entity.
class Qoz_ColorPicker_GameScene : public platform::Component {
 public:
  static constexpr std::string_view INK_TANK_KEY = "Ink Tank";
  static constexpr std::string_view PEN_COLOR_KEY = "Pen Color";
  static constexpr float kDefaultInkTank = 1.0f;

  static inline platform::Ref<Qoz_ColorPicker_GameScene> Instance;

  platform::Ref<Inkworks::GameManager> drawGameManager;

  // Seconds of drawing left. Drawing may leave it up to one frame below zero.
  float InkTank() const { return _inkTank; }
  void SetInkTank(float seconds) { _inkTank = seconds; }

  // Fills the tank to the saved capacity and applies the pen colour.
  void SetupInkOnGame();
  // Puts the bought pen colour, when there is one, on the session's lines.
  void SetupInkColor();

  // The ink level as the top bar shows it: two decimals and the unit.
  static std::string FormatInk(float seconds);

 private:
  void awake() override;

  float _inkTank = 0;
};
