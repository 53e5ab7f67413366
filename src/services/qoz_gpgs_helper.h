#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Makes sure the services kit is initialised, answers whether the player is signed in, and
// keeps the player's last explicit sign-in choice.
class Qoz_GPGS_Helper : public platform::Component {
 public:
  // The first instance created; later ones leave it as it is.
  static inline platform::Ref<Qoz_GPGS_Helper> Instance;

  // The player's last explicit choice: true after the sign-in button, false after sign-out.
  // NOLINTNEXTLINE(readability-identifier-naming): the name the game's rules give it.
  static constexpr std::string_view Is_GPGS_Login = "IS_GPGS_LOGIN";
  // The sign-in attempt counter, set back to 0 once it reaches kLoginAttemptsBeforeReset.
  static constexpr std::string_view ANDROID_LOGIN_REQUEST_NUMBER_PPKEY = "DUVADIVEZEZAZ_ALRN";
  static constexpr int kLoginAttemptsBeforeReset = 3;

  // Whether the player is signed in, as the kit says.
  bool GPGS_Initialize() const;

  bool CheckGPGSLoginStatus() const;
  void ChangeGPGSLoginStatus(bool changer);
  // While the player is not signed in, a counter of 3 or more goes back to 0.
  void ResetLoginAttempt();

 private:
  void awake() override;
  void start() override;
};
