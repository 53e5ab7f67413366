#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/game_service.h"
#include "platform/kit/share.h"

// The desktop has no game service and no share sheet: each answers no, and
// says why once per run rather than once per frame of asking.
namespace platform::kit {
namespace {

struct DesktopServices {
  bool toldNotSignedIn = false;
  bool toldNoSharing = false;
};

DesktopServices& state() {
  if (Engine::exists()) {
    return Engine::current().services().get<DesktopServices>();
  }
  static DesktopServices withoutEngine;
  return withoutEngine;
}

void tellOnce(bool& told, std::string_view line) {
  if (!told) {
    told = true;
    log::info(line);
  }
}

}  // namespace

bool isGameServiceInitialised() {
  return false;
}

bool isSignedIn() {
  return false;
}

void reportScore(std::string_view /*leaderboard*/, std::int64_t /*value*/) {
  tellOnce(state().toldNotSignedIn, "game service: not signed in, scores are not reported");
}

bool isSharingEnabled() {
  return false;
}

void shareImage(const Image& /*picture*/, const std::string& /*fileName*/,
                const std::string& /*message*/) {
  tellOnce(state().toldNoSharing, "share: sharing is off on the desktop");
}

void shareUrl(const std::string& /*url*/) {
  tellOnce(state().toldNoSharing, "share: sharing is off on the desktop");
}

}  // namespace platform::kit
