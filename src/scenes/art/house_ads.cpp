#include "scenes/art/house_ads.h"

#include "scenes/art/game_art.h"
#include "scenes/art/icons.h"
#include "scenes/art/medals.h"
#include "scenes/art/palette.h"

namespace scenes::art {
namespace {

// Large enough for a full-screen ad at 1080 x 1920 without blur.
constexpr int kPictureSize = 400;

}  // namespace

std::vector<platform::kit::HouseAd> houseAds() {
  return {
      {.title = "New Inkworks packs",
       .line = "Six fresh puzzles in every pack. Bring every cat and mouse together!",
       .accent = kTangerine,
       .pictures = {catFace(kPictureSize), mouseFace(kPictureSize)}},
      {.title = "Visit the pen shop",
       .line = "A bigger ink tank and bright new pen colours, paid for in hearts.",
       .accent = kSky,
       .pictures = {pen(), heart(kPictureSize)}},
      {.title = "Win without a hint",
       .line = "A first win without a hint earns three times the hearts.",
       .accent = kMint,
       .pictures = {goldMedal(kPictureSize), heart(kPictureSize)}},
  };
}

}  // namespace scenes::art
