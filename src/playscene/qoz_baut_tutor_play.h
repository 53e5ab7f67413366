#pragma once

#include <string_view>

#include "platform/core/component.h"

// The tutorial offer: play the tutorial in level 1, or dismiss it for good (until the extras
// panel's how-to-play shows the offer again).
class Qoz_BAUT_TutorPlay : public platform::Component {
 public:
  // True while the tutorial is pending: the offer and the in-game overlay show.
  static constexpr std::string_view DO_TUTOR_KEY = "Do Tutor ?";
  // The play scene, where the tutorial runs.
  static constexpr std::string_view TUTOR_SCENE = "GameScene";

  static bool TutorialPending();

  // The offer's two buttons.
  void PlayTutor();
  void CloseMe();
  // Loads level 1 in the play scene.
  void DoSceneTutor();
};
