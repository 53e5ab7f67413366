#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Qoz_BAUT_TutorPlay;

// The welcome screen a new player sees once, on the first start of its scene; closing it (or
// any later start) hands over to the tutorial offer while the tutorial is pending.
class Qoz_BAUT_FirstPlay : public platform::Component {
 public:
  // True until the first-play screen has been shown once.
  static constexpr std::string_view FIRST_PLAY_KEY = "Baru Mulai?";

  platform::Ref<Qoz_BAUT_TutorPlay> TutorPlay;

  // The screen's close button.
  void CloseFirstPlayScreen();

 private:
  void start() override;
};
