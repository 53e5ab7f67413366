#pragma once

#include <cstdint>
#include <string_view>

// The game's front to the kit's game service (sign-in and leaderboards).
namespace Inkworks::game_services {

bool IsInitialised();
bool IsSignedIn();
// Dropped by the kit when nobody is signed in.
void ReportScore(std::string_view leaderboard, std::int64_t value);

}  // namespace Inkworks::game_services
