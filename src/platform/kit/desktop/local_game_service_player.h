#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error \
    "platform/kit/desktop/local_game_service_player.h: only src/platform may include backend headers"
#endif

#include <string>

namespace platform::kit {

// How the desktop's sign-in answers, from INKWORKS_SIGN_IN, so every branch runs headless.
enum class SignInAnswer {
  AsLeft,   // default: signed in at start when the last run left signed in; sign-in succeeds
  AtStart,  // "on": signed in at start; sign-in succeeds
  Out,      // "off": signed out at start; sign-in succeeds
  Fail,     // "fail": signed out at start; every sign-in fails
};

struct LocalPlayerSettings {
  std::string name;
  SignInAnswer signIn = SignInAnswer::AsLeft;
};

// The local player's name (the kit settings' player name, else the login name, else "Player")
// and how sign-in answers.
LocalPlayerSettings localPlayerSettings();

}  // namespace platform::kit
