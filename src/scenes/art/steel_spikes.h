#pragma once

#include <array>

#include "platform/render/canvas.h"
#include "scenes/art/brush.h"

// What every deadly spiked piece is drawn with, so that a player reads them as one kind: steel
// spikes around a red core with rivets.
namespace scenes::art {

inline constexpr platform::Color kSteel = platform::Color::fromBytes(222, 226, 236);
inline constexpr platform::Color kSteelShade = platform::Color::fromBytes(160, 166, 186);
inline constexpr platform::Color kSteelOutline = platform::Color::fromBytes(62, 60, 82);
inline constexpr platform::Color kSpikedCore = platform::Color::fromBytes(206, 58, 78);
inline constexpr platform::Color kSpikedCoreLight = platform::Color::fromBytes(240, 110, 118);
inline constexpr platform::Color kSpikedCoreOutline = platform::Color::fromBytes(104, 26, 44);

// One spike, its corners base, tip, base: outlined, lit on one half and shaded on the other.
void drawSteelSpike(platform::Canvas& canvas, const std::array<platform::Vector2, 3>& corners,
                    float outline);
// A rivet on the core, lit from the top left.
void drawRivet(platform::Canvas& canvas, platform::Vector2 at, float radius);

}  // namespace scenes::art
