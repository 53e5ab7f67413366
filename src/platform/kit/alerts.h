#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::kit {

// A native alert of the services kit. It reports, once, the index of the button the player
// pressed: 0 for the first. A handler attached after the answer runs at once with it.
class Alert {
 public:
  using Handler = std::function<void(int buttonIndex)>;

  void onButton(Handler handler);

  // The kit's side: the player pressed button `index`. Every report after the first is ignored.
  void report(int index);

 private:
  Handler handler_;
  std::optional<int> answer_;
};

// The button of a one-button alert.
inline constexpr std::string_view kDefaultButton = "OK";

// Shows an alert over everything, in front of any alert already up. It stays up across scene
// loads until it is answered, so a handler must not count on the scene that asked. nullptr when
// the kit cannot show one (no engine runs).
std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message);
std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message,
                                 const std::string& firstButton, const std::string& secondButton);

}  // namespace platform::kit
