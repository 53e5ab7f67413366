#pragma once

#include <string>
#include <string_view>

namespace platform {

// The phone platform the game runs on; a desktop build serves neither store.
enum class RuntimePlatform { Desktop, Android, IPhone };

constexpr RuntimePlatform runningPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return RuntimePlatform::IPhone;
#else
  return RuntimePlatform::Desktop;
#endif
}

// The version text the player sees, as a store would show it.
inline constexpr std::string_view kAppVersion = "1.0";

// Asks the system to open the address (a browser, a store or a mail app, by its scheme) on a
// worker thread, so the frame never waits for it; the caller learns nothing of the outcome.
// With INKWORKS_OPEN_LINKS=0, or where there is no real display (no video subsystem, or SDL's
// dummy driver, as in tests and headless runs), it only logs "would open <url>".
void openUrl(std::string url);

}  // namespace platform
