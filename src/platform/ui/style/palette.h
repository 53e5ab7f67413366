/*
 * Names the colours shared by the interface and the drawn faces, as compile-time constants.
 * Changing one recolours whatever is built from it.
 */
#pragma once

#include "platform/core/math.h"

namespace platform::ui::palette {

// The game's colours: warm paper, cocoa ink and bright, friendly accents.
inline constexpr Color kCream = Color::fromBytes(255, 243, 222);
inline constexpr Color kPaper = Color::fromBytes(255, 253, 247);
inline constexpr Color kSand = Color::fromBytes(247, 230, 204);
// Also the eyes and mouths of the drawn faces.
inline constexpr Color kInk = Color::fromBytes(75, 50, 38);
inline constexpr Color kSoftInk = Color::fromBytes(138, 111, 94);
// Also the cat's fur.
inline constexpr Color kTangerine = Color::fromBytes(255, 140, 66);
inline constexpr Color kMint = Color::fromBytes(52, 191, 163);
inline constexpr Color kSky = Color::fromBytes(90, 180, 240);
inline constexpr Color kBerry = Color::fromBytes(255, 111, 145);
inline constexpr Color kHeart = Color::fromBytes(244, 80, 91);
inline constexpr Color kSunshine = Color::fromBytes(255, 201, 60);
inline constexpr Color kMouseGrey = Color::fromBytes(154, 165, 184);
inline constexpr Color kWhite{1, 1, 1, 1};
// The last number is alpha, so this colour lets 80% of what lies beneath show through.
inline constexpr Color kShadow{0.35f, 0.22f, 0.12f, 0.2f};
// At alpha 0.55, 45% of the screen behind still shows.
inline constexpr Color kScrim{0.16f, 0.1f, 0.07f, 0.55f};

}  // namespace platform::ui::palette
