/*
 * Steps a small state machine once per frame to work the share panel, then turns where it stopped
 * into a report. Buttons are pressed by invoking their click events, so no pointer input is
 * involved. The report reads the panel, the last shared item and a failure alert, so it belongs
 * after the last afterFrame call.
 */
#include "app/share_run.h"

#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/core/world.h"
#include "platform/kit/share.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "services/share_ui_controller.h"

namespace app {
namespace {

// Frames the panel is given after it shows: its preview loads, as a player would wait to see it.
constexpr int kSettleFrames = 30;

// A panel that exists but is inactive or disabled gives null as well, so callers need a single
// test for "not showing".
Inkworks::ShareUIController* openPanel(platform::World& world) {
  auto* panel = world.findObjectOfType<Inkworks::ShareUIController>();
  return panel != nullptr && panel->isActiveAndEnabled() ? panel : nullptr;
}

// A missing path or an entity without a Button is passed over silently, and the state machine
// moves on all the same.
void press(Inkworks::ShareUIController& panel, const char* button) {
  platform::Transform* found = panel.entity().transform().find(button);
  if (found == nullptr) {
    return;
  }
  if (auto* control = found->entity().getComponent<platform::ui::Button>()) {
    control->onClick().invoke();
  }
}

// The message of the alert that is up, when it is the failed upload's.
std::string uploadFailure(platform::World& world) {
  platform::Entity* alert = world.find("Alert");
  if (alert == nullptr) {
    return {};
  }
  platform::Transform* title = alert->transform().find("Card/Title");
  platform::Transform* message = alert->transform().find("Card/Message");
  if (title == nullptr || message == nullptr ||
      title->entity().getComponent<platform::ui::Label>()->text() != "Upload Failed") {
    return {};
  }
  return message->entity().getComponent<platform::ui::Label>()->text();
}

}  // namespace

void ShareRun::afterFrame(platform::Engine& engine) {
  Inkworks::ShareUIController* panel = openPanel(engine.world());
  switch (step_) {
    case Step::PanelHidden:
      if (panel != nullptr) {
        step_ = Step::Settling;
        // The GIF switch is pressed before the settling frames, so the panel has those frames to
        // react before Share.
        if (format_ == ShareFormat::Gif) {
          press(*panel, "Card/Column/Toolbar/Gif");
        }
      }
      return;
    case Step::Settling:
      // The null test comes first, so frames with the panel closed do not count: a panel that
      // closes after 10 frames resumes at 11, and the 30th counted frame presses Share.
      if (panel != nullptr && ++settled_ >= kSettleFrames) {
        press(*panel, "Card/Column/Toolbar/Share");
        step_ = Step::Waiting;
      }
      return;
    case Step::Waiting:
      // A closed panel also ends the wait; otherwise busy() would stay true and hold the run open.
      if (panel == nullptr || (!panel->isExportingGif && !panel->isUploadingGif)) {
        step_ = Step::Done;
      }
      return;
    case Step::Done:
      return;
  }
}

void ShareRun::report(platform::Engine& engine) const {
  platform::Json share = {{"format", format_ == ShareFormat::Png ? "png" : "gif"}};
  if (step_ == Step::PanelHidden || step_ == Step::Settling) {
    share["error"] = "the share panel did not show before the run ended";
    platform::RunReport::set("share", share);
    return;
  }
  // Unlike openPanel, this accepts a hidden panel, so its GIF results can still be read after it
  // closes.
  const auto* panel = engine.world().findObjectOfType<Inkworks::ShareUIController>();
  const auto shared = platform::kit::lastShared();
  if (format_ == ShareFormat::Png) {
    share["pngPath"] = shared && !shared->file.empty() ? shared->file.string() : "";
    share["message"] = shared ? shared->text : "";
  } else if (panel != nullptr) {
    share["gifPath"] = panel->gifPath;
    share["link"] = panel->giphyUrl;
  }
  // An upload failure is the more specific cause, so it wins over the general message about the
  // share sheet.
  if (const std::string failure = uploadFailure(engine.world()); !failure.empty()) {
    share["error"] = failure;
  } else if (!shared) {
    share["error"] = "nothing reached the share sheet";
  }
  platform::RunReport::set("share", share);
}

}  // namespace app
