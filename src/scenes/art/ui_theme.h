#pragma once

#include "platform/ui/style/theme.h"
#include "scenes/art/palette.h"

namespace scenes::art {

// The UI toolkit's colours taken from the game's palette. Every scene that builds UI sets it
// before it does (platform::ui::setTheme), so the first scene of a run may be any of them.
inline constexpr platform::ui::Theme kUiTheme{
    .panel = kCard,
    .text = kInk,
    .quietText = kSoftInk,
    .button = kTangerine,
    .secondButton = kSky,
    .buttonText = {1, 1, 1, 1},
    .meterFill = kMint,
    .track = kSand,
    .shadow = kShadow,
    .scrim = kScrim,
};

}  // namespace scenes::art
