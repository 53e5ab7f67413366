#pragma once

// What a level design is written with. The world view is x -2.8 to 2.8 and y -5 to 5; the top
// bar covers the strip above y 3.3. Characters are 0.8 across. Obstacle sizes: Platform 2 x 0.3,
// PlatformShort 1 x 0.3, PlatformLong 4 x 0.3, Wall 0.3 x 2, Block 1 x 1, Ramp 1.5 x 1,
// DeadZone 2 x 0.5, Spikes 1 x 0.4, Crate 0.6 x 0.6, Boulder and SpikeBall 0.7 across (they
// roll from the first frame; the spike ball kills).
#include <string>
#include <utility>
#include <vector>

#include "designs.h"

namespace level_pack {

// An obstacle of the template `id`, turned by `degrees` and scaled.
Inkworks::ObstacleData place(std::string id, platform::Vector2 position, float degrees = 0,
                             platform::Vector2 scale = {1, 1});
// A belt turning its way at `speed`.
Inkworks::ObstacleData conveyor(std::string id, platform::Vector2 position,
                                Inkworks::RotateDirection direction, float speed,
                                float degrees = 0);
// A stroke through the waypoints at an even drawing speed, starting at `startFrame`.
Inkworks::SolutionStroke stroke(int startFrame, std::vector<platform::Vector2> waypoints);
// A level with its characters (template name and place), obstacles and stored strokes (none
// when the level solver writes the stored solution). Designs() gives it its number.
Design design(const std::vector<std::pair<std::string, platform::Vector2>>& characters,
              std::vector<Inkworks::ObstacleData> obstacles,
              std::vector<Inkworks::SolutionStroke> strokes);

}  // namespace level_pack
