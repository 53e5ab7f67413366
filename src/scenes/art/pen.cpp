#include <array>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Vector2;

namespace {

constexpr int kPenPixels = 96;
// The tip's place in the picture (from its top left, in units of its side).
constexpr Vector2 kTip{0.07f, 0.93f};
constexpr Vector2 kEnd{0.9f, 0.1f};
constexpr float kHalfWidth = 0.085f;
constexpr float kOutline = 0.03f;
// The nib is a small ball just behind the tip, so the tip sits on its outline.
constexpr float kNibRadius = 0.028f;
constexpr float kNibCentre = 0.045f;

// Greys, since the line colour multiplies the whole picture.
constexpr Color grey(float level) {
  return {level, level, level, 1};
}
constexpr Color kOutlineGrey = grey(0.38f);
constexpr Color kBody = grey(1);
constexpr Color kBodyShadow = grey(0.8f);
constexpr Color kBand = grey(0.62f);
constexpr Color kCone = grey(0.9f);
constexpr Color kNib = grey(0.5f);

// Places points along the pen: `along` from the tip towards the end, `across` to its side.
struct PenFrame {
  Units u;
  Vector2 axis = (kEnd - kTip).normalized();
  Vector2 normal{-axis.y, axis.x};

  Vector2 at(float along, float across) const {
    Vector2 p = kTip + axis * along + normal * across;
    return u(p.x, p.y);
  }
  std::array<Vector2, 4> band(float from, float to, float fromHalf, float toHalf) const {
    return {at(from, -fromHalf), at(to, -toHalf), at(to, toHalf), at(from, fromHalf)};
  }
};

void drawSilhouette(Canvas& canvas, const PenFrame& pen, float length, float grow, Color colour) {
  Units u = pen.u;
  fillRoundedConvex(canvas, pen.band(0.05f, 0.22f, 0.018f + grow, kHalfWidth + grow), u(0.012f),
                    colour);
  canvas.drawLine(pen.at(0.2f, 0), pen.at(length - kHalfWidth, 0), u((kHalfWidth + grow) * 2),
                  colour);
  canvas.fillCircle(pen.at(kNibCentre, 0), u(kNibRadius + grow), colour);
}

}  // namespace

std::shared_ptr<const platform::Sprite> pen() {
  Canvas canvas(kPenPixels, kPenPixels);
  PenFrame frame{Units{static_cast<float>(kPenPixels)}};
  Units u = frame.u;
  float length = Vector2::distance(kTip, kEnd);
  drawSilhouette(canvas, frame, length, kOutline, kOutlineGrey);
  drawSilhouette(canvas, frame, length, 0, kBody);
  // The body's shaded side, then the cone, the nib and the grip band over it.
  canvas.drawLine(frame.at(0.3f, kHalfWidth * 0.45f),
                  frame.at(length - kHalfWidth, kHalfWidth * 0.45f), u(kHalfWidth * 1.1f),
                  kBodyShadow);
  fillRoundedConvex(canvas, frame.band(0.065f, 0.22f, 0.018f, kHalfWidth), u(0.01f), kCone);
  canvas.fillCircle(frame.at(kNibCentre, 0), u(kNibRadius), kNib);
  fillRoundedConvex(canvas, frame.band(0.22f, 0.32f, kHalfWidth, kHalfWidth), u(0.005f), kBand);
  fillRoundedConvex(canvas, frame.band(length - 0.2f, length - 0.16f, kHalfWidth, kHalfWidth),
                    u(0.005f), kBand);
  // A pivot at the tip (from the bottom left) keeps the nib under the finger.
  return platform::Sprite::fromImage(canvas.image(), kPixelsPerUnit, {kTip.x, 1 - kTip.y});
}

}  // namespace scenes::art
