#pragma once

#include <vector>

#include "platform/kit/ads.h"

namespace scenes::art {

// Our own promotions for the desktop's house ads: the game's packs, its pen shop and its
// rewards, each with pictures of the game's own art.
std::vector<platform::kit::HouseAd> houseAds();

}  // namespace scenes::art
