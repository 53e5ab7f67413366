#pragma once

#include "platform/core/math.h"

// The game's colours, one set for the play scene and its UI: warm paper, cocoa ink and bright,
// friendly accents. A picture's own shades stay with the picture.
namespace scenes::art {

// The paper every scene is drawn on, and the bars beside a letterboxed screen.
inline constexpr platform::Color kPaper{0.98f, 0.96f, 0.9f, 1};
// Cards and panels lying on the paper.
inline constexpr platform::Color kCard = platform::Color::fromBytes(255, 253, 247);
inline constexpr platform::Color kSand = platform::Color::fromBytes(247, 230, 204);
// Text, and the quieter text of captions and messages.
inline constexpr platform::Color kInk = platform::Color::fromBytes(75, 50, 38);
inline constexpr platform::Color kSoftInk = platform::Color::fromBytes(138, 111, 94);
// Accents for buttons, meters and titles.
inline constexpr platform::Color kTangerine = platform::Color::fromBytes(255, 140, 66);
inline constexpr platform::Color kMint = platform::Color::fromBytes(52, 191, 163);
inline constexpr platform::Color kSky = platform::Color::fromBytes(90, 180, 240);
inline constexpr platform::Color kBerry = platform::Color::fromBytes(255, 111, 145);
inline constexpr platform::Color kHeart = platform::Color::fromBytes(244, 80, 91);
// What lies under a card, and what dims the screen behind a modal one.
inline constexpr platform::Color kShadow{0.35f, 0.22f, 0.12f, 0.2f};
inline constexpr platform::Color kScrim{0.16f, 0.1f, 0.07f, 0.55f};

// The line a new player draws with.
inline constexpr platform::Color kDefaultInk{0.16f, 0.22f, 0.55f, 1};
// The cat "Kucing" and the mouse "Tikus", wherever they appear.
inline constexpr platform::Color kCatColour{0.96f, 0.6f, 0.22f, 1};
inline constexpr platform::Color kMouseColour{0.62f, 0.63f, 0.7f, 1};

}  // namespace scenes::art
