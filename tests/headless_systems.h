#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/input/scripted_pointer.h"
#include "platform/render/display.h"
#include "platform/standard_systems.h"

namespace inkworks_test {

// The engine's standard systems drawing headless at 270 x 480, with a scripted pointer for the
// test to feed frame by frame: what the scene fixtures start from.
inline platform::ScriptedPointer& addHeadlessSystems(platform::Engine& engine) {
  auto pointer = std::make_unique<platform::ScriptedPointer>();
  platform::ScriptedPointer& fed = *pointer;
  platform::addStandardSystems(
      engine,
      {.input = std::move(pointer),
       .display = platform::createDisplay({.headless = true, .width = 270, .height = 480})});
  return fed;
}

}  // namespace inkworks_test
