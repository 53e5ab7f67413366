#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace platform::kit {

// The kit's game service: sign-in and leaderboards. Everything runs on the main loop.

// True once initialiseGameService has run for this run.
bool isGameServiceInitialised();
// Readies the kit's services; a second call does nothing. On the desktop it opens the local
// leaderboards and signs the local player back in when they left the last run signed in.
void initialiseGameService();

// True while a signed-in player is present.
bool isSignedIn();
// The signed-in player's name; empty while nobody is signed in.
std::string signedInPlayerName();
// Starts a managed sign-in that ends, on a later frame, with one of the two notifications
// below. False when the kit declines to start one (one is already under way, or the kit is not
// initialised); no notification follows then.
bool signIn();
// Signs the player out at once; no notification follows.
void signOut();

// Raised when a sign-in attempt ends. Handlers take no arguments.
[[nodiscard]] Subscription onSignInSucceeded(std::function<void()> handler);
[[nodiscard]] Subscription onSignInFailed(std::function<void()> handler);

// Sends `value` to the leaderboard named `leaderboard`; the result is not reported. Dropped
// when nobody is signed in. A board keeps each player's best value.
void reportScore(std::string_view leaderboard, std::int64_t value);

// Shows the service's own leaderboard view over the game.
void showLeaderboards();

// One player's best on a board, and when it was set (UTC, "YYYY-MM-DD HH:MM:SS").
struct LeaderboardEntry {
  std::string player;
  std::int64_t value = 0;
  std::string date;
};
// The board's entries, best first (ties by the earlier date); empty when unknown.
std::vector<LeaderboardEntry> leaderboardEntries(std::string_view leaderboard);

}  // namespace platform::kit
