/*
 * Forwards theme reads and writes to the UISystem of the running engine; without one, reads give
 * the defaults and writes are dropped.
 */
#include "platform/ui/style/theme.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

UISystem* runningUi() {
  return Engine::exists() ? Engine::current().findSystem<UISystem>() : nullptr;
}

}  // namespace

Theme theme() {
  const UISystem* ui = runningUi();
  return ui ? ui->theme() : Theme{};
}

void setTheme(const Theme& theme) {
  if (UISystem* ui = runningUi()) {
    ui->setTheme(theme);
  }
}

}  // namespace platform::ui
