#pragma once

#include <string>

#include "app/command_line.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

// Plays the player at the share panel for --share: once the panel shows (and has settled),
// presses the GIF switch when asked for a GIF, then Share, lets the export and upload run to
// their end, and puts what came of it in the run report under "share".
class ShareRun {
 public:
  explicit ShareRun(ShareFormat format) : format_(format) {}

  // After every frame.
  void afterFrame(platform::Engine& engine);
  // Whether the run must go on past its last frame: the panel showed and its share is under way.
  bool busy() const { return step_ == Step::Settling || step_ == Step::Waiting; }
  // Puts the outcome in the run report; before the panel showed, says so.
  void report(platform::Engine& engine) const;

 private:
  enum class Step { PanelHidden, Settling, Waiting, Done };

  ShareFormat format_;
  Step step_ = Step::PanelHidden;
  int settled_ = 0;
};

}  // namespace app
