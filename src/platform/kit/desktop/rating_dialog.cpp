#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/desktop/alert_dialog.h"
#include "platform/kit/store_review.h"
#include "platform/storage/storage.h"

// The desktop has no store: its rating dialog is the kit's own alert with three answers, and
// the kit remembers, in a save file of its own, a player who rated or declined for good.
namespace platform::kit {
namespace {

constexpr std::string_view kReviewFile = "KitStoreReview";
constexpr std::string_view kAskNoMoreKey = "ASK_NO_MORE";

// The dialog's buttons, left to right: rate, later, never.
constexpr int kRate = 0;
constexpr int kLater = 1;

bool askNoMore() {
  return Storage::exists() && Storage::current().saves().load(kAskNoMoreKey, kReviewFile, false);
}

void answer(int button) {
  if (button == kLater) {
    return;
  }
  log::info(button == kRate ? "store review: rated" : "store review: never ask again");
  if (Storage::exists()) {
    Storage::current().saves().save(kAskNoMoreKey, kReviewFile, true);
  }
}

}  // namespace

bool canRequestReview() {
  return Storage::exists() && !askNoMore();
}

void requestReview() {
  if (!canRequestReview() || !Engine::exists()) {
    return;
  }
  auto alert = std::make_shared<Alert>();
  AlertDialog::open(Engine::current().world(), alert,
                    {"Enjoying the game?",
                     "If you like it, please rate it. It takes a moment and helps a lot!",
                     {"Rate", "Later", "Never"}});
  alert->onButton(answer);
}

}  // namespace platform::kit
