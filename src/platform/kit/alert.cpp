/*
 * Joins an answer to its handler whichever arrives first, by keeping both on the alert.
 */
#include "platform/kit/alerts.h"

namespace platform::kit {

void Alert::onButton(Handler handler) {
  handler_ = std::move(handler);
  if (answer_ && handler_) {
    handler_(*answer_);
  }
}

void Alert::report(int index) {
  if (answer_) {
    return;
  }
  answer_ = index;
  if (handler_) {
    handler_(index);
  }
}

}  // namespace platform::kit
