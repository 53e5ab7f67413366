#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/share.h"

// The desktop has no share sheet: it answers no, and says why once per run rather than once per
// frame of asking.
namespace platform::kit {
namespace {

struct DesktopServices {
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
