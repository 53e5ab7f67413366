#pragma once

// Where the extras panel's buttons lead outside the play screen: the game's pages and stores,
// and the tutorial offer. Each only logs one line until the links and the offer are wired.
namespace Inkworks::outward_links {

void OpenInstagram();
void RateMyApps();
void OpenOurWebsite();
void MoreGames();
void HowToPlay();

}  // namespace Inkworks::outward_links
