/*
 * Forwards each call to the kit's game service and keeps no state, so results and notifications
 * are the kit's own.
 */
#include "services/game_services.h"

#include <utility>

#include "platform/kit/game_service.h"

namespace Inkworks::game_services {

bool IsInitialised() {
  return platform::kit::isGameServiceInitialised();
}

void Initialise() {
  platform::kit::initialiseGameService();
}

bool IsSignedIn() {
  return platform::kit::isSignedIn();
}

bool SignIn() {
  return platform::kit::signIn();
}

void SignOut() {
  platform::kit::signOut();
}

void ReportScore(std::string_view leaderboard, std::int64_t value) {
  platform::kit::reportScore(leaderboard, value);
}

void ShowLeaderboards() {
  platform::kit::showLeaderboards();
}

platform::Subscription OnSignInSucceeded(std::function<void()> handler) {
  // The handler is moved into the kit, and the caller owns the returned subscription, which it
  // must hold for as long as it wants the notifications.
  return platform::kit::onSignInSucceeded(std::move(handler));
}

platform::Subscription OnSignInFailed(std::function<void()> handler) {
  return platform::kit::onSignInFailed(std::move(handler));
}

}  // namespace Inkworks::game_services
