/*
 * Settles who the local player is and how a sign-in answers, from the kit settings and the process
 * environment. Nothing is kept here, so each call asks both again.
 */
#include <cstdlib>
#include <string_view>

#include "platform/kit/desktop/local_game_service_player.h"
#include "platform/kit/kit_settings.h"

namespace platform::kit {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty variables look the same to callers; a string_view must not be built from null.
  return value != nullptr ? value : "";
}

std::string playerName() {
  if (const std::string& name = kitSettings().playerName; !name.empty()) {
    return name;
  }
  for (const char* name : {"USER", "LOGNAME"}) {
    if (const std::string_view value = environment(name); !value.empty()) {
      return std::string(value);
    }
  }
  return "Player";
}

SignInAnswer signInAnswer() {
  const std::string_view answer = environment("INKWORKS_SIGN_IN");
  if (answer == "on") {
    return SignInAnswer::AtStart;
  }
  if (answer == "off") {
    return SignInAnswer::Out;
  }
  if (answer == "fail") {
    return SignInAnswer::Fail;
  }
  // Matching is exact, so "ON" also lands here.
  return SignInAnswer::AsLeft;
}

}  // namespace

LocalPlayerSettings localPlayerSettings() {
  return {playerName(), signInAnswer()};
}

}  // namespace platform::kit
