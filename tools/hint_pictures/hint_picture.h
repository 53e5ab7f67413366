#pragma once

#include "level/level_solution.h"
#include "platform/render/image.h"
#include "platform/render/view.h"

namespace hint_pictures {

// The game shows a hint at 100 pixels per unit at the world's origin, unscaled, so a picture of
// 562 x 1000 pixels covers the 5.62 x 10 world view exactly.
inline constexpr int kHintWidth = 562;
inline constexpr int kHintHeight = 1000;

// The hint: `scene` (the level's things on a transparent ground) as a faint grey silhouette,
// with the solution's strokes drawn boldly over it, each with a dot where it begins and an arrow
// where it ends. `view` maps world points to the picture's pixels.
platform::Image PaintHint(const platform::Image& scene, const Inkworks::LevelSolution& solution,
                          const platform::View& view);

}  // namespace hint_pictures
