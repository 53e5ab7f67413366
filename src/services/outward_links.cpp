/*
 * Answers each button with a single info line in the log. No page opens and no state changes, so
 * the functions can be called in any order and repeated.
 */
#include "services/outward_links.h"

#include "platform/core/log.h"

namespace Inkworks::outward_links {

void OpenInstagram() {
  platform::log::info("links: the Instagram page is not wired yet");
}

void RateMyApps() {
  platform::log::info("links: the store's rating page is not wired yet");
}

void OpenOurWebsite() {
  platform::log::info("links: the web page is not wired yet");
}

void MoreGames() {
  platform::log::info("links: the more-games page is not wired yet");
}

void HowToPlay() {
  platform::log::info("links: the tutorial offer is not wired yet");
}

}  // namespace Inkworks::outward_links
