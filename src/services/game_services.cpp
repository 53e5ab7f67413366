#include "services/game_services.h"

#include "platform/kit/game_service.h"

namespace Inkworks::game_services {

bool IsInitialised() {
  return platform::kit::isGameServiceInitialised();
}

bool IsSignedIn() {
  return platform::kit::isSignedIn();
}

void ReportScore(std::string_view leaderboard, std::int64_t value) {
  platform::kit::reportScore(leaderboard, value);
}

}  // namespace Inkworks::game_services
