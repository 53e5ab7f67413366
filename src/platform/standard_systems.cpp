/*
 * Adds the four standard systems to an engine and returns references to them. A missing pointer
 * source or display is filled in first, then each system is handed to the engine, with its
 * position checked on the way.
 */
#include "platform/standard_systems.h"

#include <cassert>
#include <cstddef>
#include <utility>

#include "platform/input/input_system.h"
#include "platform/input/scripted_pointer.h"
#include "platform/physics/physics2d.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Each system's place among the engine's systems, which run in the order they were added.
enum class Slot : size_t { Input, Ui, Physics, Renderer };

// The slot's number must equal the count of systems already added: Physics is 2, so Input and Ui
// must be there.
template <class T>
T& addAt(Engine& engine, [[maybe_unused]] Slot slot, std::unique_ptr<T> system) {
  assert(engine.systemCount() == static_cast<size_t>(slot) && "a standard system out of its slot");
  return engine.addSystem(std::move(system));
}

}  // namespace

StandardSystems addStandardSystems(Engine& engine, StandardSystemsDef def) {
  auto input = def.input ? std::move(def.input) : std::make_unique<ScriptedPointer>();
  auto display = def.display ? std::move(def.display) : createDisplay({});
  // Braced initialisers run from left to right, so the order of these fields is the order of
  // adding.
  return {
      .input = addAt(engine, Slot::Input, std::make_unique<InputSystem>(std::move(input))),
      .ui = addAt(engine, Slot::Ui, std::make_unique<ui::UISystem>()),
      .physics = addAt(engine, Slot::Physics, std::make_unique<Physics2D>()),
      .renderer = addAt(engine, Slot::Renderer, std::make_unique<Renderer>(std::move(display))),
  };
}

}  // namespace platform
