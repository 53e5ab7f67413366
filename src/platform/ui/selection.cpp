#include "platform/ui/selection.h"

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace platform::ui {
namespace {
Ref<Selectable> selected;
}  // namespace

Selectable* Selection::current() {
  return selected.get();
}

void Selection::select(Selectable& control) {
  selected = Ref<Selectable>(&control);
}

void Selection::clear() {
  selected.reset();
}

}  // namespace platform::ui
