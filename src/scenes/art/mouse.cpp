/*
 * Paints the mouse's face from a few shapes of its own and the shared head, blush, whisker and eye
 * helpers. Measures are fractions of the picture's side, which Units turns into pixels. Both
 * public functions end in drawMouse, so the play scene and the UI show the same face; one starts
 * from a size in world units, the other from pixels.
 */
#include <array>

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

// With centres 0.285 either side of the middle, the ears span 0.05 to 0.95 of the width, which
// leaves 0.05 a side for an outline.
constexpr float kEarRadius = 0.165f;
constexpr float kEarApart = 0.285f;
constexpr float kEarHeight = 0.235f;
constexpr Color kMouseOutline = shade(kMouseColour, 0.5f);
constexpr Color kSnout = mix(kMouseColour, {1, 1, 1, 1}, 0.6f);
constexpr Color kTooth{1, 1, 1, 1};

// `grow` widens the circles only, so one function can draw both a larger outline shape and the
// ears themselves.
void drawEars(Canvas& canvas, Units u, float grow, Color colour) {
  for (float side : {-1.0f, 1.0f}) {
    canvas.fillCircle(u(0.5f + side * kEarApart, kEarHeight), u(kEarRadius + grow), colour);
  }
}

void drawInnerEars(Canvas& canvas, Units u) {
  for (float side : {-1.0f, 1.0f}) {
    // A little towards the outside, so the ear looks turned to the front.
    canvas.fillCircle(u(0.5f + side * (kEarApart + 0.01f), kEarHeight - 0.01f),
                      u(kEarRadius - 0.055f), kInnerEarPink);
  }
}

void drawSnout(Canvas& canvas, Units u, Mood mood) {
  canvas.fillEllipse(u(0.5f, 0.665f), u(0.15f, 0.105f), kSnout);
  // Calm and Blink share the toothed mouth below; between those two only the eyes can differ.
  if (mood == Mood::Happy || mood == Mood::Sad) {
    drawMoodMouth(canvas, u, 0.665f, 0.12f, mood);
  } else {
    // Two front teeth peeking under the mouth.
    for (float side : {-1.0f, 1.0f}) {
      // The teeth's centres are 0.038 apart and each is 0.03 wide, so a dark line of 0.008 remains
      // between them.
      float x = 0.5f + side * 0.019f;
      canvas.fillRoundedRect({u(x - 0.023f), u(0.685f), u(0.046f), u(0.06f)}, u(0.012f),
                             kMouseOutline);
      canvas.fillRoundedRect({u(x - 0.015f), u(0.685f), u(0.03f), u(0.052f)}, u(0.008f), kTooth);
    }
    // Drawn after the teeth, because the mouth's line covers their top edge at 0.685.
    canvas.strokeArc(u(0.5f, 0.64f), u(0.05f), 25, 155, u(0.018f), kFaceInk);
  }
  canvas.fillEllipse(u(0.5f, 0.615f), u(0.045f, 0.035f), kNosePink);
  canvas.fillCircle(u(0.487f, 0.605f), u(0.012f), {1, 1, 1, 0.7f});
}

// The one mouse picture, `side` pixels square: in the play scene and in the UI alike.
std::shared_ptr<const platform::Sprite> drawMouse(int side, Mood mood) {
  Canvas canvas(side, side);
  Units u{static_cast<float>(side)};
  drawHead(canvas, u, {kMouseColour, kMouseOutline, drawEars, drawInnerEars});
  drawBlush(canvas, u, 0.62f, 0.25f);
  drawSnout(canvas, u, mood);
  drawWhiskers(canvas, u, 0.65f, 0.15f, 2, withAlpha(kFaceInk, 0.55f));
  drawEyes(canvas, u, {.y = 0.49f, .apart = 0.13f, .radii = {0.062f, 0.08f}}, mood);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace

// Paints a new picture on each call, while mouseFace below goes through the cache and is always
// calm.
std::shared_ptr<const platform::Sprite> mouse(float diameter, Mood mood) {
  return drawMouse(pixelsFor(diameter), mood);
}

std::shared_ptr<const platform::Sprite> mouseFace(int size) {
  return platform::ui::cachedPicture<platform::Sprite>(
      "mouseFace", size, 0, [size] { return drawMouse(size, Mood::Calm); });
}

}  // namespace scenes::art
