/*
 * Puts an alert on screen as a dialog in the engine's world: both showAlert forms pack their texts
 * and buttons for openDialog, which hands the new Alert to dialog and caller.
 */
#include "platform/core/engine.h"
#include "platform/kit/alerts.h"
#include "platform/kit/desktop/alert_dialog.h"

namespace platform::kit {
namespace {

std::shared_ptr<Alert> openDialog(const AlertContent& content) {
  // Without an engine there is no world to open in, so callers get null.
  if (!Engine::exists()) {
    return nullptr;
  }
  auto alert = std::make_shared<Alert>();
  AlertDialog::open(Engine::current().world(), alert, content);
  return alert;
}

}  // namespace

std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message) {
  return openDialog({title, message, {std::string(kDefaultButton)}});
}

std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message,
                                 const std::string& firstButton, const std::string& secondButton) {
  return openDialog({title, message, {firstButton, secondButton}});
}

}  // namespace platform::kit
