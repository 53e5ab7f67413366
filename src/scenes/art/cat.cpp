/*
 * Paints the cat's head in layers on a square canvas, with positions given as fractions of its
 * side. A shared head routine calls back into the two ear painters here, and stripes, blush,
 * muzzle, whiskers and eyes follow on top. The head is opaque, so it has to come first. One entry
 * takes world units and draws on each call; the other takes pixels and goes through the picture
 * cache.
 */
#include <array>
#include <cmath>

#include "platform/ui/style/picture_cache.h"
#include "scenes/art/brush.h"
#include "scenes/art/face.h"
#include "scenes/art/game_art.h"
#include "scenes/art/icons.h"

namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Vector2;

namespace {

constexpr float kEarRounding = 0.025f;
constexpr Color kCatOutline = shade(kCatColour, 0.5f);
constexpr Color kCatStripe = shade(kCatColour, 0.8f);
constexpr Color kMuzzle = mix(kCatColour, {1, 0.97f, 0.9f, 1}, 0.75f);

// One ear on `side` (-1 left, 1 right): a triangle standing on the head's rim.
std::array<Vector2, 3> ear(Units u, float side) {
  // The angle runs from straight up towards `side`, and y grows downwards, hence the minus before
  // the cosine. At 12 and 70 degrees the base corners sit at radius 0.4, inside the 0.43 head,
  // which later hides them.
  auto onRim = [&](float degreesFromTop, float radius) {
    float a = degreesFromTop * platform::kDegToRad;
    return u(0.5f + side * radius * std::sin(a), 0.5f - radius * std::cos(a));
  };
  return {onRim(12, 0.4f), onRim(39, 0.58f), onRim(70, 0.4f)};
}

void drawEars(Canvas& canvas, Units u, float grow, Color colour) {
  for (float side : {-1.0f, 1.0f}) {
    std::array<Vector2, 3> shape = ear(u, side);
    // Growing the triangle and its rounding by the same amount keeps the rounded core in place, so
    // the outline is equally wide all round. Mirroring flips the winding, which insetConvex
    // accepts.
    fillRoundedConvex(canvas, insetConvex(shape, -u(grow)), u(kEarRounding + grow), colour);
  }
}

void drawInnerEars(Canvas& canvas, Units u) {
  for (float side : {-1.0f, 1.0f}) {
    std::array<Vector2, 3> outer = ear(u, side);
    fillRoundedConvex(canvas, insetConvex(outer, u(0.05f)), u(0.02f), kInnerEarPink);
  }
}

void drawStripes(Canvas& canvas, Units u) {
  canvas.drawLine(u(0.5f, 0.1f), u(0.5f, 0.19f), u(0.035f), kCatStripe);
  for (float side : {-1.0f, 1.0f}) {
    canvas.drawLine(u(0.5f + side * 0.1f, 0.12f), u(0.5f + side * 0.085f, 0.2f), u(0.03f),
                    kCatStripe);
  }
  // Cheek stripes at the rim.
  for (float side : {-1.0f, 1.0f}) {
    for (float y : {0.44f, 0.52f}) {
      // The outer end at y 0.44 is about 0.429 from the centre, just within the head's 0.43
      // radius.
      canvas.drawLine(u(0.5f + side * 0.425f, y), u(0.5f + side * 0.35f, y + 0.015f), u(0.028f),
                      kCatStripe);
    }
  }
}

void drawMuzzle(Canvas& canvas, Units u, Mood mood) {
  for (float side : {-1.0f, 1.0f}) {
    canvas.fillEllipse(u(0.5f + side * 0.065f, 0.665f), u(0.095f, 0.08f), kMuzzle);
  }
  canvas.fillEllipse(u(0.5f, 0.72f), u(0.07f, 0.05f), kMuzzle);
  const std::array<Vector2, 3> nose = {u(0.455f, 0.6f), u(0.545f, 0.6f), u(0.5f, 0.645f)};
  if (mood == Mood::Happy || mood == Mood::Sad) {
    drawMoodMouth(canvas, u, 0.67f, 0.13f, mood);
    // The nose goes on after the mouth, so it stays whole if the two meet.
    fillRoundedConvex(canvas, nose, u(0.015f), kNosePink);
    return;
  }
  fillRoundedConvex(canvas, nose, u(0.015f), kNosePink);
  // The cat's "w" mouth under the nose.
  canvas.drawLine(u(0.5f, 0.64f), u(0.5f, 0.67f), u(0.018f), kFaceInk);
  // The two arcs mirror each other: 10 to 160 degrees here becomes 20 to 170 on the right.
  canvas.strokeArc(u(0.465f, 0.665f), u(0.035f), 10, 160, u(0.018f), kFaceInk);
  canvas.strokeArc(u(0.535f, 0.665f), u(0.035f), 20, 170, u(0.018f), kFaceInk);
}

// The one cat picture, `side` pixels square: in the play scene and in the UI alike.
std::shared_ptr<const platform::Sprite> drawCat(int side, Mood mood) {
  Canvas canvas(side, side);
  Units u{static_cast<float>(side)};
  drawHead(canvas, u, {kCatColour, kCatOutline, drawEars, drawInnerEars});
  drawStripes(canvas, u);
  drawBlush(canvas, u, 0.62f, 0.27f);
  drawMuzzle(canvas, u, mood);
  drawWhiskers(canvas, u, 0.665f, 0.17f, 2, withAlpha(kFaceInk, 0.6f));
  drawEyes(canvas, u, {.y = 0.47f, .apart = 0.16f, .radii = {0.07f, 0.09f}}, mood);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace

std::shared_ptr<const platform::Sprite> cat(float diameter, Mood mood) {
  return drawCat(pixelsFor(diameter), mood);
}

std::shared_ptr<const platform::Sprite> catFace(int size) {
  return platform::ui::cachedPicture<platform::Sprite>(
      "catFace", size, 0, [size] { return drawCat(size, Mood::Calm); });
}

}  // namespace scenes::art
