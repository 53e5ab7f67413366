#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"
#include "scenes/art/steel_spikes.h"

// The rolling pieces: a grey stone ball, and a red ball studded with steel spikes. Both carry a
// mark off their centre, so that their rolling shows.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Vector2;

namespace {

constexpr Color kStone = Color::fromBytes(168, 160, 152);
constexpr Color kStoneLight = Color::fromBytes(206, 199, 190);
constexpr Color kStoneShade = Color::fromBytes(128, 120, 114);
constexpr Color kStoneOutline = Color::fromBytes(72, 64, 62);
constexpr Color kCrack = withAlpha(kStoneOutline, 0.8f);
constexpr Color kMoss = Color::fromBytes(126, 156, 92);

constexpr int kSpikes = 10;

Vector2 around(Vector2 centre, float radius, float degrees) {
  float radians = degrees * std::numbers::pi_v<float> / 180;
  return centre + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// A jagged crack from near the rim towards the middle, and a short branch off it.
void drawCrack(Canvas& canvas, Units u) {
  const std::array<Vector2, 4> crack = {u(0.78f, 0.3f), u(0.64f, 0.4f), u(0.62f, 0.52f),
                                        u(0.5f, 0.6f)};
  for (size_t i = 1; i < crack.size(); ++i) {
    canvas.drawLine(crack[i - 1], crack[i], u(0.035f), kCrack);
  }
  canvas.drawLine(crack[2], u(0.74f, 0.6f), u(0.025f), kCrack);
}

}  // namespace

std::shared_ptr<const platform::Sprite> boulder(float diameter) {
  int pixels = pixelsFor(diameter);
  Canvas canvas(pixels, pixels);
  Units u{static_cast<float>(pixels)};
  float outline = std::max(1.0f, u(0.04f));
  Vector2 centre = u(0.5f, 0.5f);
  canvas.fillCircle(centre, u(0.5f), kStoneOutline);
  canvas.fillCircle(centre, u(0.5f) - outline, kStoneShade);
  // Lit from the top left: the body a little up and left of the shade, a highlight above it.
  canvas.fillCircle(centre - u(0.04f, 0.04f), u(0.42f), kStone);
  canvas.fillEllipse(u(0.36f, 0.3f), u(0.14f, 0.09f), kStoneLight);
  Scatter scatter(pixels);
  for (int i = 0; i < 14; ++i) {
    Vector2 at = around(centre, u(scatter.between(0.08f, 0.38f)), scatter.between(0, 360));
    canvas.fillCircle(at, u(scatter.between(0.015f, 0.03f)), withAlpha(kStoneShade, 0.7f));
  }
  drawCrack(canvas, u);
  canvas.fillEllipse(u(0.28f, 0.7f), u(0.09f, 0.06f), withAlpha(kMoss, 0.85f));
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> spikeBall(float diameter) {
  int pixels = pixelsFor(diameter);
  Canvas canvas(pixels, pixels);
  Units u{static_cast<float>(pixels)};
  float outline = std::max(1.0f, u(0.03f));
  Vector2 centre = u(0.5f, 0.5f);
  float core = u(0.36f);
  float tip = u(0.5f) - outline / 2;
  float halfBase = 180.0f / kSpikes * 0.7f;
  for (int i = 0; i < kSpikes; ++i) {
    float angle = 360.0f / kSpikes * static_cast<float>(i) - 90;
    Vector2 left = around(centre, core * 0.92f, angle - halfBase);
    Vector2 right = around(centre, core * 0.92f, angle + halfBase);
    Vector2 point = around(centre, tip, angle);
    drawSteelSpike(canvas, {left, point, right}, outline);
  }
  canvas.fillCircle(centre, core, kSpikedCoreOutline);
  canvas.fillCircle(centre, core - outline, kSpikedCore);
  canvas.fillEllipse(centre - Vector2{core * 0.3f, core * 0.4f}, {core * 0.38f, core * 0.22f},
                     kSpikedCoreLight);
  // One rivet off the middle, so that the turning shows on the core too.
  drawRivet(canvas, centre + Vector2{core * 0.42f, core * 0.35f}, core * 0.16f);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
