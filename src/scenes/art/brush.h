#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/canvas.h"

// Small drawing helpers shared by the play scene's pictures.
namespace scenes::art {

// The pictures' resolution: 100 pixels per world unit.
inline constexpr float kPixelsPerUnit = 100;

// Pixels for a length in world units, never less than one.
int pixelsFor(float worldLength);

// `colour` with its red, green and blue multiplied by `factor` (below 1 darkens).
constexpr platform::Color shade(platform::Color colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}
// The straight blend from `from` (t = 0) to `to` (t = 1), alpha included.
constexpr platform::Color mix(platform::Color from, platform::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
constexpr platform::Color withAlpha(platform::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, alpha};
}

// A convex polygon moved `distance` pixels inwards along every edge (outwards when negative),
// its corners in either winding.
std::vector<platform::Vector2> insetConvex(std::span<const platform::Vector2> corners,
                                           float distance);
// A convex polygon with its corners rounded by `radius`; its edges stay where they are.
// Opaque colours only: the rounding overlaps itself along the edges.
void fillRoundedConvex(platform::Canvas& canvas, std::span<const platform::Vector2> corners,
                       float radius, platform::Color colour);

// Repeatable scatter for texture: the same seed gives the same numbers on every platform.
class Scatter {
 public:
  // xorshift never leaves zero, so a zero seed starts from one.
  explicit Scatter(uint32_t seed) : state_(seed == 0 ? 1 : seed) {}
  // Uniform in [low, high).
  float between(float low, float high);

 private:
  uint32_t state_;
};

// Lengths in units of a square picture's side, so one design serves every size.
struct Units {
  float side;

  constexpr float operator()(float fraction) const { return fraction * side; }
  constexpr platform::Vector2 operator()(float x, float y) const { return {x * side, y * side}; }
};

}  // namespace scenes::art
