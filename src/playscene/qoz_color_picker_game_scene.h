#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/ink_supply.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace Inkworks {
class GameManager;
}

namespace platform::ui {
class Animator;
class Image;
class Label;
class Slider;
}  // namespace platform::ui

// The play scene's ink: keeps the live tank level, which drawing drains and a win turns into
// score, shows it on the top bar's meter and number, and applies the bought pen colour to the
// session's lines. On the session's entity; every screen field may be left unset.
class Qoz_ColorPicker_GameScene : public Inkworks::InkSupply {
 public:
  static constexpr std::string_view INK_TANK_KEY = "Ink Tank";
  static constexpr std::string_view PEN_COLOR_KEY = "Pen Color";
  static constexpr float kDefaultInkTank = 1.0f;
  // A saved tank beyond this (an hour of drawing) was edited by hand: it is cut down to this.
  static constexpr float kMaxInkTank = 3600.0f;

  static inline platform::Ref<Qoz_ColorPicker_GameScene> Instance;

  platform::Ref<platform::ui::Slider> inkMeter;
  platform::Ref<platform::ui::Slider> inkMeterTutor;
  platform::Ref<platform::ui::Image> inkColor;
  platform::Ref<platform::ui::Label> inkNumber;
  platform::Ref<platform::ui::Label> inkNumberTutor;
  platform::Ref<platform::ui::Animator> inkNumberAnimator;
  platform::Ref<Inkworks::GameManager> drawGameManager;

  float InkTank() const override { return _inkTank; }
  void SetInkTank(float seconds) override { _inkTank = seconds; }

  // Fills the tank to the saved capacity and applies the pen colour.
  void SetupInkOnGame();
  // Puts the bought pen colour, when there is one, on the session's lines, and tints the swatch.
  void SetupInkColor();
  // The ink number's little pulse, after a tank was bought.
  void PlayInkNumberAnimation();

  // The tank capacity the player has bought, as saved; a hand-edited value is replaced.
  static float SavedInkTank();

  // The bought pen colour, when one is saved and is a colour.
  static std::optional<platform::Color> SavedPenColor();

  // The ink level as the top bar shows it: two decimals and the unit.
  static std::string FormatInk(float seconds);

 private:
  void awake() override;
  void start() override;
  void lateUpdate() override;

  float _inkTank = 0;
};
