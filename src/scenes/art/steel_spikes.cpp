/*
 * Paints spikes and rivets in layers, dark rim first, so that each smaller fill laid over it
 * leaves the rim showing.
 */
#include "scenes/art/steel_spikes.h"

#include <vector>

namespace scenes::art {

namespace {

constexpr platform::Color kRivet = platform::Color::fromBytes(255, 196, 190);

}  // namespace

void drawSteelSpike(platform::Canvas& canvas, const std::array<platform::Vector2, 3>& corners,
                    float outline) {
  fillRoundedConvex(canvas, corners, outline, kSteelOutline);
  std::vector<platform::Vector2> face = insetConvex(corners, outline);
  // The middle of the base is a corner of both halves, so they meet along the line to the tip.
  const std::array<platform::Vector2, 3> lit = {face[0], face[1], (face[0] + face[2]) / 2};
  const std::array<platform::Vector2, 3> shaded = {(face[0] + face[2]) / 2, face[1], face[2]};
  canvas.fillPolygon(lit, kSteel);
  canvas.fillPolygon(shaded, kSteelShade);
}

void drawRivet(platform::Canvas& canvas, platform::Vector2 at, float radius) {
  canvas.fillCircle(at, radius, kSpikedCoreOutline);
  // At radius 10 the highlight reaches about 8.8 from the centre, inside the rim.
  canvas.fillCircle(at - platform::Vector2{radius * 0.2f, radius * 0.2f}, radius * 0.6f, kRivet);
}

}  // namespace scenes::art
