#pragma once

#include <string>

#include "platform/core/component.h"

namespace Inkworks {

// Turns the back button (Esc, or the window's close button, on the desktop) into an exit
// confirmation: the kit's two-button alert, whose first button quits the game cleanly and
// whose second only closes it. Every press asks again, even while an alert is up.
class AndroidBackButtonHandler : public platform::Component {
 public:
  std::string title = "Exit Game";
  std::string message = "Are you sure you want to exit?";
  std::string yesButton = "Yes";
  std::string noButton = "No";

 private:
  void update() override;
};

}  // namespace Inkworks
