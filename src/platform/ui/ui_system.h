#pragma once

#include "platform/core/event.h"
#include "platform/core/frame_system.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/style/theme.h"

namespace platform {
class Renderer;
}

namespace platform::ui {

// The UI's turn in every frame, after the InputSystem and before the Renderer: one of the
// standard systems (platform/standard_systems.h adds it in its place).
// Frame step 1: routes the pointer to the controls (see PointerRouter), before any component's
// start or update. Frame step 7: advances the tweens, then draws every canvas over the world
// through the Renderer's overlays. It finds the InputSystem and the Renderer of the running
// engine itself; without them it routes or draws nothing.
class UISystem : public FrameSystem {
 public:
  UISystem() = default;

  // The colours the toolkit's factory builds with, kept for the whole run.
  const Theme& theme() const { return theme_; }
  void setTheme(const Theme& theme) { theme_ = theme; }

 private:
  void sampleInput() override;
  void render() override;

  PointerRouter router_;
  Renderer* drawnBy_ = nullptr;
  Subscription overlay_;
  Theme theme_;
};

}  // namespace platform::ui
