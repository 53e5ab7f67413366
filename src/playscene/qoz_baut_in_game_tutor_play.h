#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Qoz_BAUT_InGameTutorObj;

namespace platform {
class Entity;
}

namespace platform::ui {
class Label;
}

// The play scene's tutorial overlay: each tap shows the next message and moves the highlight
// to the group of interface items it talks about; the last message shows the hint tutorial,
// and the tap after it ends the tutorial for good. Runs in whatever level is loaded while the
// tutorial is pending.
class Qoz_BAUT_InGameTutorPlay : public platform::Component {
 public:
  platform::Ref<platform::ui::Label> TutorInfos;
  std::vector<std::string> TutorInfosMsg;
  // Entry k belongs to message k; entry 0 is never highlighted and may be empty.
  std::vector<platform::Ref<Qoz_BAUT_InGameTutorObj>> TutorObj;
  platform::Ref<platform::Entity> HintTutor;
  // The index of the next message.
  int tutorStat = 0;

  // The overlay's advance button.
  void ClickTutor();
  // Switches every highlight off and hides the hint tutorial.
  void StartingTutorial();

 private:
  void start() override;
};
