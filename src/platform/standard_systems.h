#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/input/input_source.h"
#include "platform/render/display.h"

namespace platform {

class InputSystem;
class Physics2D;
class Renderer;
namespace ui {
class UISystem;
}

// What the standard systems are made with.
struct StandardSystemsDef {
  // The pointer's events; nullptr gives a script without events (nobody touches the screen).
  std::unique_ptr<InputSource> input = nullptr;
  // Where frames go; nullptr gives a headless display of DisplayOptions' default size.
  std::unique_ptr<Display> display = nullptr;
};

struct StandardSystems {
  InputSystem& input;
  ui::UISystem& ui;
  Physics2D& physics;
  Renderer& renderer;
};

// Adds the systems every engine of the game runs, before any other system, in the order the
// frame needs: the pointer is sampled first, the UI routes it before any component reads it,
// physics steps, and the renderer draws last, after the UI has moved its tweens.
StandardSystems addStandardSystems(Engine& engine, StandardSystemsDef def = {});

}  // namespace platform
