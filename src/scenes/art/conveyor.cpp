/*
 * Draws the belt and its roller as two separate pictures, each built from the outside in, with
 * every smaller shape covering the middle of the last. The belt's outline and band have fixed
 * pixel widths, so belts of different sizes look equally thick until a thin one forces them down.
 * The roller instead scales with its side, with a floor of one pixel on its fine lines.
 */
#include <algorithm>
#include <cmath>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// A dark rubber belt looped around a recessed clay housing, and mustard rollers whose spokes
// and red mark show them turning.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kBeltOutline = Color::fromBytes(52, 38, 34);
constexpr Color kRubber = Color::fromBytes(86, 72, 70);
constexpr Color kRubberLight = Color::fromBytes(128, 112, 106);
constexpr Color kHousing = Color::fromBytes(112, 86, 72);
constexpr Color kHousingDeep = shade(kHousing, 0.78f);
constexpr Color kHousingLight = Color::fromBytes(150, 122, 104);
constexpr float kBeltOutlinePixels = 3;
constexpr float kBeltPixels = 7;
constexpr float kTreadSpacing = 14;

constexpr Color kRollerOutline = Color::fromBytes(92, 58, 24);
constexpr Color kRollerRim = Color::fromBytes(206, 196, 184);
constexpr Color kRollerRimLight = Color::fromBytes(244, 238, 228);
constexpr Color kRollerFace = Color::fromBytes(240, 182, 64);
constexpr Color kRollerFaceShade = Color::fromBytes(214, 148, 44);
constexpr Color kSpoke = Color::fromBytes(128, 78, 30);
constexpr Color kMark = Color::fromBytes(222, 68, 60);
constexpr int kSpokes = 3;

// `by` comes off all four sides, so the width and height each lose twice that.
Rect inset(Rect r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Short grooves across the belt's top and bottom runs, so the rubber reads as a belt.
void drawTreads(Canvas& canvas, Rect belt, float band) {
  float radius = belt.height / 2;
  float from = belt.x + radius;
  float to = belt.x + belt.width - radius;
  // Rounding to a whole number of gaps puts a groove at both ends of the straight run. A 200 by 30
  // pixel picture has a run of 170, giving 12 gaps of about 14.2 pixels and 13 grooves. The
  // minimum of one keeps the division below from being by zero.
  int count = std::max(1, static_cast<int>(std::lround((to - from) / kTreadSpacing)));
  float step = (to - from) / static_cast<float>(count);
  float groove = std::max(1.0f, band * 0.28f);
  float depth = band * 0.3f;
  for (int i = 0; i <= count; ++i) {
    float x = from + step * static_cast<float>(i);
    // Grooves stop 30% of the band short of either edge. They are light on the top run and dark on
    // the bottom one, in keeping with light from above.
    canvas.drawLine({x, belt.y + depth}, {x, belt.y + band - depth}, groove, kRubberLight);
    float bottom = belt.y + belt.height;
    canvas.drawLine({x, bottom - band + depth}, {x, bottom - depth}, groove, kBeltOutline);
  }
}

// The housing inside the loop: shaded from a lit top to a deep bottom.
void drawHousing(Canvas& canvas, Rect housing, float outline) {
  float radius = housing.height / 2;
  canvas.fillRoundedRect(housing, radius, kBeltOutline);
  Rect face = inset(housing, outline * 0.7f);
  float faceRadius = face.height / 2;
  canvas.fillRoundedRect(face, faceRadius, kHousingDeep);
  // Covers only the upper 70%, leaving the deep colour as shadow along the bottom.
  canvas.fillRoundedRect({face.x, face.y, face.width, face.height * 0.7f}, faceRadius, kHousing);
  float shine = std::max(1.0f, face.height * 0.1f);
  canvas.fillRoundedRect({face.x + faceRadius, face.y + shine, face.width - 2 * faceRadius, shine},
                         shine / 2, kHousingLight);
}

}  // namespace

std::shared_ptr<const platform::Sprite> conveyorBelt(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  float thinnest = std::min(whole.width, whole.height);
  // These caps leave room for the housing: outline and band take at most 28% of the thinner side
  // from each edge, so at least 44% remains. At 30 pixels high the outline is 3 and the band 5.4.
  float outline = std::min(kBeltOutlinePixels, thinnest * 0.1f);
  float band = std::min(kBeltPixels, thinnest * 0.18f);
  canvas.fillRoundedRect(whole, thinnest / 2, kBeltOutline);
  Rect belt = inset(whole, outline);
  canvas.fillRoundedRect(belt, std::min(belt.width, belt.height) / 2, kRubber);
  drawTreads(canvas, belt, band);
  drawHousing(canvas, inset(belt, band), outline);
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> conveyorRoller(float diameter) {
  int side = pixelsFor(diameter);
  Canvas canvas(side, side);
  Units u{static_cast<float>(side)};
  Vector2 centre = u(0.5f, 0.5f);
  float outline = std::max(1.0f, u(0.06f));
  canvas.fillCircle(centre, u(0.5f), kRollerOutline);
  canvas.fillCircle(centre, u(0.5f) - outline, kRollerRim);
  // Light from the top left on the steel rim.
  canvas.strokeArc(centre, u(0.5f) - outline * 1.8f, 190, 260, std::max(1.0f, u(0.05f)),
                   kRollerRimLight);
  float face = u(0.34f);
  // Painted after the rim's highlight, because this ring trims the highlight's inner edge.
  canvas.fillCircle(centre, face + outline * 0.6f, kRollerOutline);
  canvas.fillCircle(centre, face, kRollerFaceShade);
  // The offset is about 0.17 of the face radius, and with the 0.82 radius it reaches 0.99, so the
  // lit disc stays inside the face.
  canvas.fillCircle(centre - Vector2{face * 0.12f, face * 0.12f}, face * 0.82f, kRollerFace);
  for (int i = 0; i < kSpokes; ++i) {
    // Subtracting a quarter turn points the first spoke straight up; the others fall at 30 and 150
    // degrees, to the lower right and lower left. That leaves straight down free for the mark,
    // which breaks the spokes' threefold symmetry.
    float angle = 2 * platform::kPi * static_cast<float>(i) / kSpokes - platform::kPi / 2;
    Vector2 out{std::cos(angle), std::sin(angle)};
    canvas.drawLine(centre, centre + out * face * 0.85f, std::max(1.0f, u(0.09f)), kSpoke);
  }
  canvas.fillCircle(centre, u(0.1f), kSpoke);
  canvas.fillCircle(centre, u(0.045f), kRollerRimLight);
  // One red mark on the rim, between two spokes, so even a blurred turn is seen.
  canvas.fillCircle(centre + Vector2{0, u(0.5f) - outline * 2.2f}, std::max(1.0f, u(0.065f)),
                    kMark);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
