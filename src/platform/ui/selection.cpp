/*
 * Keeps the selected control in a service of the engine's world. Reading and clearing go through
 * selected() and cope with having no engine, while select() uses the world of the control it is
 * given.
 */
#include "platform/ui/selection.h"

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace platform::ui {
namespace {
struct Selected {
  Ref<Selectable> control;
};

Selected* selected() {
  return Engine::exists() ? &Engine::current().world().services().get<Selected>() : nullptr;
}
}  // namespace

Selectable* Selection::current() {
  const Selected* state = selected();
  return state ? state->control.get() : nullptr;
}

void Selection::select(Selectable& control) {
  control.world().services().get<Selected>().control = Ref<Selectable>(&control);
}

void Selection::clear() {
  if (Selected* state = selected()) {
    state->control.reset();
  }
}

}  // namespace platform::ui
