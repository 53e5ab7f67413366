#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/render/canvas.h"
#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// The parts the cat's and the mouse's faces share, placed in units of the picture's side.
namespace scenes::art {

inline constexpr platform::Color kFaceInk = platform::Color::fromBytes(58, 38, 34);
inline constexpr platform::Color kBlush = platform::Color::fromBytes(255, 120, 140, 110);
inline constexpr platform::Color kNosePink = platform::Color::fromBytes(240, 110, 130);
inline constexpr platform::Color kInnerEarPink = platform::Color::fromBytes(255, 178, 188);

// A head with its ears, in units of the picture's side. `ears` paints both ears `grow` larger
// than they are, in a colour; `innerEars` paints what lies inside them.
struct HeadShape {
  platform::Color colour;
  platform::Color outline;
  std::function<void(platform::Canvas&, Units, float grow, platform::Color)> ears;
  std::function<void(platform::Canvas&, Units)> innerEars;
};

// The round head (radius 0.43 of the side) and its ears on one outline: the outline is the
// whole silhouette drawn larger, so ears and head share one edge.
void drawHead(platform::Canvas& canvas, Units u, const HeadShape& head);

struct EyeShape {
  float y;      // height of the eyes' centres
  float apart;  // from the middle to each eye's centre
  platform::Vector2 radii;
};

// Two glossy dark eyes, each with a big and a small glint, as the mood shows them: closed
// lids for a blink, smiling arcs when happy, worried brows and a tear when sad.
void drawEyes(platform::Canvas& canvas, Units u, const EyeShape& eyes, Mood mood = Mood::Calm);
// A happy open smile or a sad frown centred at (0.5, `y`), `width` across; nothing for the
// calm moods, whose mouths are the character's own.
void drawMoodMouth(platform::Canvas& canvas, Units u, float y, float width, Mood mood);
// Rosy cheeks just outside and below the eyes.
void drawBlush(platform::Canvas& canvas, Units u, float y, float apart);
// `perSide` whiskers fanning out from beside the muzzle at height `y`.
void drawWhiskers(platform::Canvas& canvas, Units u, float y, float from, int perSide,
                  platform::Color colour);
// A body circle with its darker lower right and lighter upper left, for roundness.
void drawShadedBall(platform::Canvas& canvas, Units u, float radius, platform::Color colour);

}  // namespace scenes::art
