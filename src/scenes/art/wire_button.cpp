#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// The wire button: a low machine box with a hazard band, and a big yellow cap marked with a bolt,
// the same yellow as the wires' sparks, so the player links the button to the wires.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kBoxOutline = Color::fromBytes(54, 40, 36);
constexpr Color kBox = Color::fromBytes(112, 96, 90);
constexpr Color kBoxShade = shade(kBox, 0.8f);
constexpr Color kPlate = Color::fromBytes(196, 186, 176);
constexpr Color kPlateLight = Color::fromBytes(236, 230, 220);
constexpr Color kHazardDark = Color::fromBytes(50, 40, 38);
constexpr Color kHazardYellow = Color::fromBytes(250, 198, 56);
constexpr float kBoxOutlinePixels = 3;
constexpr float kBoxCornerPixels = 6;

constexpr Color kCap = Color::fromBytes(252, 200, 60);
constexpr Color kCapShade = Color::fromBytes(228, 150, 40);
constexpr Color kCapOutline = Color::fromBytes(120, 70, 28);
constexpr Color kCapShine{1, 1, 1, 0.7f};
constexpr Color kBoltMark = Color::fromBytes(96, 52, 24);
constexpr float kCapOutlinePixels = 3;

Rect inset(Rect r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Slanted yellow bars on a dark band; only whole bars, so nothing spills out of the band.
void drawHazardBand(Canvas& canvas, Rect band) {
  canvas.fillRect(band, kHazardDark);
  float bar = std::max(2.0f, band.height * 0.6f);
  float slant = band.height * 0.6f;
  for (float x = band.x + bar * 0.5f; x + bar + slant <= band.x + band.width; x += bar * 2) {
    const std::array<Vector2, 4> stripe = {
        Vector2{x + slant, band.y}, Vector2{x + slant + bar, band.y},
        Vector2{x + bar, band.y + band.height}, Vector2{x, band.y + band.height}};
    canvas.fillPolygon(stripe, kHazardYellow);
  }
}

// A lightning bolt inside `area`: the mark of the wires.
void drawBoltMark(Canvas& canvas, Rect area, Color colour) {
  auto at = [&](float fx, float fy) {
    return Vector2{area.x + area.width * fx, area.y + area.height * fy};
  };
  const std::array<Vector2, 6> bolt = {at(0.62f, 0.0f), at(0.22f, 0.56f), at(0.48f, 0.56f),
                                       at(0.36f, 1.0f), at(0.8f, 0.4f),   at(0.54f, 0.4f)};
  canvas.fillPolygon(bolt, colour);
}

}  // namespace

std::shared_ptr<const platform::Sprite> wireButtonBase(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  float thinnest = std::min(whole.width, whole.height);
  float outline = std::min(kBoxOutlinePixels, thinnest * 0.12f);
  float corner = std::min(kBoxCornerPixels, thinnest * 0.3f);
  canvas.fillRoundedRect(whole, corner, kBoxOutline);
  Rect face = inset(whole, outline);
  float faceCorner = std::max(0.0f, corner - outline);
  canvas.fillRoundedRect(face, faceCorner, kBoxShade);
  canvas.fillRoundedRect({face.x, face.y, face.width, face.height * 0.75f}, faceCorner, kBox);
  // The steel top plate the cap stands on.
  float plate = face.height * 0.22f;
  canvas.fillRoundedRect({face.x, face.y, face.width, plate}, faceCorner, kPlate);
  canvas.fillRect({face.x + faceCorner, face.y + plate * 0.25f, face.width - 2 * faceCorner,
                   std::max(1.0f, plate * 0.25f)},
                  kPlateLight);
  canvas.fillRect({face.x, face.y + plate, face.width, outline * 0.6f}, kBoxOutline);
  float bandHeight = face.height * 0.36f;
  float margin = std::max(outline, face.width * 0.06f);
  drawHazardBand(canvas, {face.x + margin, face.y + plate + (face.height - plate - bandHeight) / 2,
                          face.width - 2 * margin, bandHeight});
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> wireButtonCap(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  float outline = std::min(kCapOutlinePixels, std::min(w, h) * 0.12f);
  // A dome on a flat foot: rounded above, square below where it meets the base.
  float dome = std::min(w * 0.5f, h * 0.9f);
  Rect whole{0, 0, w, h};
  canvas.fillRoundedRect(whole, dome, kCapOutline);
  canvas.fillRect({0, h / 2, w, h / 2}, kCapOutline);
  Rect face{outline, outline, w - 2 * outline, h - outline};
  float faceDome = std::max(0.0f, dome - outline);
  canvas.fillRoundedRect(face, faceDome, kCapShade);
  canvas.fillRect({face.x, face.y + face.height / 2, face.width, face.height / 2}, kCapShade);
  canvas.fillRoundedRect({face.x, face.y, face.width, face.height * 0.72f}, faceDome, kCap);
  canvas.fillEllipse({face.x + face.width * 0.28f, face.y + face.height * 0.22f},
                     {face.width * 0.14f, face.height * 0.1f}, kCapShine);
  float mark = face.height * 0.7f;
  drawBoltMark(canvas, {w / 2 - mark * 0.4f, face.y + face.height * 0.12f, mark * 0.8f, mark},
               kBoltMark);
  // The pivot at the foot, so a smaller y scale presses the cap down onto the base.
  return platform::Sprite::fromImage(canvas.image(), kPixelsPerUnit, {0.5f, 0});
}

}  // namespace scenes::art
