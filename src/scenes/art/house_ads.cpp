/*
 * Builds the list of house ads afresh on each call, pairing every text and accent with two
 * pictures from the game's own art functions.
 */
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

// Unlike the other pictures, the pen takes no size: it stays 96 pixels square, with its pivot at
// the tip instead of the middle.
std::vector<platform::kit::HouseAd> houseAds() {
  return {
      {.title = "New Inkworks packs",
       .line = "Six fresh puzzles in every pack.",
       .accent = kTangerine,
       .pictures = {catFace(kPictureSize), mouseFace(kPictureSize)}},
      {.title = "Visit the pen shop",
       .line = "Bigger ink tanks and bright new pens.",
       .accent = kSky,
       .pictures = {pen(), heart(kPictureSize)}},
      {.title = "Win without a hint",
       .line = "Three times the hearts for a clean win.",
       .accent = kMint,
       .pictures = {goldMedal(kPictureSize), heart(kPictureSize)}},
  };
}

}  // namespace scenes::art
