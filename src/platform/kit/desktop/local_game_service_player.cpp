#include <cstdlib>
#include <string_view>

#include "platform/kit/desktop/local_game_service_player.h"

namespace platform::kit {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string playerName() {
  for (const char* name : {"INKWORKS_PLAYER_NAME", "USER", "LOGNAME"}) {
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
  return SignInAnswer::AsLeft;
}

}  // namespace

LocalPlayerSettings localPlayerSettings() {
  return {playerName(), signInAnswer()};
}

}  // namespace platform::kit
