#pragma once

#include <cstdint>
#include <string_view>

namespace platform::kit {

// The kit's game service: sign-in and leaderboards.
bool isGameServiceInitialised();
bool isSignedIn();
// Sends `value` to the leaderboard named `leaderboard`; dropped when nobody is signed in.
void reportScore(std::string_view leaderboard, std::int64_t value);

}  // namespace platform::kit
