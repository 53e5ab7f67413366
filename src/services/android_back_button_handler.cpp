/*
 * Polls for a back press on each update and answers it with the exit alert. The button callback
 * captures nothing, so it does not depend on this component still existing.
 */
#include "services/android_back_button_handler.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/kit/alerts.h"

namespace Inkworks {

void AndroidBackButtonHandler::update() {
  if (!platform::Input::backPressed()) {
    return;
  }
  if (auto alert = platform::kit::showAlert(title, message, yesButton, noButton)) {
    alert->onButton([](int button) {
      if (button == 0 && platform::Engine::exists()) {
        platform::Engine::current().requestQuit();
      }
    });
  }
}

}  // namespace Inkworks
