#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/event.h"

// The game's front to the kit's game service (sign-in and leaderboards).
namespace Inkworks::game_services {

bool IsInitialised();
// After it, every service of the kit can be used; a second call does nothing.
void Initialise();
bool IsSignedIn();
// A managed sign-in that ends with one of the two notifications; the kit may decline to
// start one (false), and then neither comes.
bool SignIn();
// At once; no notification follows.
void SignOut();
// Dropped by the kit when nobody is signed in.
void ReportScore(std::string_view leaderboard, std::int64_t value);
void ShowLeaderboards();

[[nodiscard]] platform::Subscription OnSignInSucceeded(std::function<void()> handler);
[[nodiscard]] platform::Subscription OnSignInFailed(std::function<void()> handler);

}  // namespace Inkworks::game_services
