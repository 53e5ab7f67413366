/*
 * Provides the face parts as separate painters that work in fractions of the picture's side and
 * mirror themselves with a `side` of -1 or 1. None of them clears or keeps anything, so the
 * caller's order decides what covers what. The head goes first, since it fills the whole face; the
 * mood then selects the eye and mouth shapes.
 */
#include "scenes/art/face.h"

#include <array>
#include <cmath>

namespace scenes::art {

using platform::Color;
using platform::Vector2;

namespace {

constexpr Color kGlint{1, 1, 1, 0.95f};
constexpr float kShadowShade = 0.84f;
constexpr float kHighlightMix = 0.35f;
constexpr float kHeadRadius = 0.43f;
constexpr float kHeadOutline = 0.035f;

}  // namespace

void drawHead(platform::Canvas& canvas, Units u, const HeadShape& head) {
  // Both callbacks must be set, as calling an empty std::function throws. The ears are painted
  // twice, grown and then at true size, and the outline circle falls between the two so that no
  // dark line separates ear from head. The ball comes last and covers the ears' bases.
  head.ears(canvas, u, kHeadOutline, head.outline);
  canvas.fillCircle(u(0.5f, 0.5f), u(kHeadRadius + kHeadOutline), head.outline);
  head.ears(canvas, u, 0, head.colour);
  head.innerEars(canvas, u);
  drawShadedBall(canvas, u, kHeadRadius, head.colour);
}

void drawEyes(platform::Canvas& canvas, Units u, const EyeShape& eyes, Mood mood) {
  const float stroke = u(0.026f);
  for (float side : {-1.0f, 1.0f}) {
    Vector2 centre = u(0.5f + side * eyes.apart, eyes.y);
    Vector2 radii = u(eyes.radii.x, eyes.radii.y);
    switch (mood) {
      case Mood::Blink:
        // Closed lids, curved like resting eyes.
        canvas.strokeArc(centre - Vector2{0, radii.y * 0.6f}, radii.x * 1.05f, 35, 145, stroke,
                         kFaceInk);
        // Here `continue` moves on to the other eye, skipping the open eye below, while `break`
        // leaves only the switch and lets it be drawn.
        continue;
      case Mood::Happy:
        // Eyes squeezed into upward arcs by the smile.
        canvas.strokeArc(centre + Vector2{0, radii.y * 0.35f}, radii.x * 1.05f, 200, 340,
                         stroke * 1.2f, kFaceInk);
        continue;
      case Mood::Sad: {
        // Brows raised at the middle, and a tear under the outer corner.
        Vector2 inner = centre + Vector2{-side * radii.x * 0.6f, -radii.y * 1.75f};
        Vector2 outer = centre + Vector2{side * radii.x * 1.1f, -radii.y * 1.3f};
        canvas.drawLine(inner, outer, stroke, kFaceInk);
        break;
      }
      case Mood::Calm:
        break;
    }
    canvas.fillEllipse(centre, radii, kFaceInk);
    // Both glints to the upper right, as if one light shines on the whole scene.
    canvas.fillCircle(centre + Vector2{radii.x * 0.32f, -radii.y * 0.34f}, radii.x * 0.42f, kGlint);
    canvas.fillCircle(centre + Vector2{-radii.x * 0.3f, radii.y * 0.38f}, radii.x * 0.2f, kGlint);
    if (mood == Mood::Sad) {
      Vector2 tear = centre + Vector2{side * radii.x * 0.9f, radii.y * 1.35f};
      canvas.fillEllipse(tear, {radii.x * 0.38f, radii.y * 0.42f}, kSky);
      canvas.fillCircle(tear - Vector2{radii.x * 0.1f, radii.y * 0.12f}, radii.x * 0.12f, kGlint);
    }
  }
}

void drawMoodMouth(platform::Canvas& canvas, Units u, float y, float width, Mood mood) {
  const float half = width / 2;
  if (mood == Mood::Happy) {
    // An open smile: the lower half of an ellipse, dark, with a pink tongue at its bottom.
    constexpr int kSteps = 16;
    std::array<Vector2, kSteps + 1> smile;
    for (int i = 0; i <= kSteps; ++i) {
      float a = platform::kPi * static_cast<float>(i) / kSteps;
      // Half a turn from the right corner to the left; y grows downwards, so the curve hangs below
      // `y` and the polygon closes with a flat top. A width of 0.13 gives a depth of 0.052.
      smile[static_cast<size_t>(i)] = u(0.5f + half * std::cos(a), y + half * 0.8f * std::sin(a));
    }
    canvas.fillPolygon(smile, kFaceInk);
    canvas.fillEllipse(u(0.5f, y + half * 0.45f), u(half * 0.45f, half * 0.22f), kNosePink);
  } else if (mood == Mood::Sad) {
    canvas.strokeArc(u(0.5f, y + half * 1.1f), u(half), 215, 325, u(0.02f), kFaceInk);
  }
}

void drawBlush(platform::Canvas& canvas, Units u, float y, float apart) {
  for (float side : {-1.0f, 1.0f}) {
    canvas.fillEllipse(u(0.5f + side * apart, y), u(0.075f, 0.045f), kBlush);
  }
}

void drawWhiskers(platform::Canvas& canvas, Units u, float y, float from, int perSide,
                  Color colour) {
  constexpr float kReach = 0.47f;
  constexpr float kFan = 0.05f;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < perSide; ++i) {
      // A lone whisker takes the middle of the fan, which also avoids dividing by zero.
      float spread = perSide > 1 ? static_cast<float>(i) / static_cast<float>(perSide - 1) : 0.5f;
      float tilt = (spread - 0.5f) * 2 * kFan;
      // Starts spread only 0.3 as much as the ends, so the whiskers fan outwards. With two per
      // side they start 0.015 above and below `y` and end 0.06 above and 0.04 below.
      Vector2 start = u(0.5f + side * from, y + tilt * 0.3f);
      Vector2 end = u(0.5f + side * kReach, y + tilt - 0.01f);
      canvas.drawLine(start, end, u(0.013f), colour);
    }
  }
}

void drawShadedBall(platform::Canvas& canvas, Units u, float radius, Color colour) {
  canvas.fillCircle(u(0.5f, 0.5f), u(radius), shade(colour, kShadowShade));
  // The centre shifts by 0.025 in total, exactly what the radius loses, so the lit disc touches
  // the dark one's edge at the upper left without crossing it. The shadow left over is widest,
  // 0.05, at the lower right.
  canvas.fillCircle(u(0.485f, 0.48f), u(radius - 0.025f), colour);
  Color light = mix(colour, {1, 1, 1, 1}, kHighlightMix);
  canvas.fillEllipse(u(0.36f, 0.27f), u(0.12f, 0.07f), withAlpha(light, 0.55f));
}

}  // namespace scenes::art
