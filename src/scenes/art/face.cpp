#include "scenes/art/face.h"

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
  head.ears(canvas, u, kHeadOutline, head.outline);
  canvas.fillCircle(u(0.5f, 0.5f), u(kHeadRadius + kHeadOutline), head.outline);
  head.ears(canvas, u, 0, head.colour);
  head.innerEars(canvas, u);
  drawShadedBall(canvas, u, kHeadRadius, head.colour);
}

void drawEyes(platform::Canvas& canvas, Units u, const EyeShape& eyes) {
  for (float side : {-1.0f, 1.0f}) {
    Vector2 centre = u(0.5f + side * eyes.apart, eyes.y);
    Vector2 radii = u(eyes.radii.x, eyes.radii.y);
    canvas.fillEllipse(centre, radii, kFaceInk);
    // Both glints to the upper right, as if one light shines on the whole scene.
    canvas.fillCircle(centre + Vector2{radii.x * 0.32f, -radii.y * 0.34f}, radii.x * 0.42f, kGlint);
    canvas.fillCircle(centre + Vector2{-radii.x * 0.3f, radii.y * 0.38f}, radii.x * 0.2f, kGlint);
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
      float spread = perSide > 1 ? static_cast<float>(i) / static_cast<float>(perSide - 1) : 0.5f;
      float tilt = (spread - 0.5f) * 2 * kFan;
      Vector2 start = u(0.5f + side * from, y + tilt * 0.3f);
      Vector2 end = u(0.5f + side * kReach, y + tilt - 0.01f);
      canvas.drawLine(start, end, u(0.013f), colour);
    }
  }
}

void drawShadedBall(platform::Canvas& canvas, Units u, float radius, Color colour) {
  canvas.fillCircle(u(0.5f, 0.5f), u(radius), shade(colour, kShadowShade));
  canvas.fillCircle(u(0.485f, 0.48f), u(radius - 0.025f), colour);
  Color light = mix(colour, {1, 1, 1, 1}, kHighlightMix);
  canvas.fillEllipse(u(0.36f, 0.27f), u(0.12f, 0.07f), withAlpha(light, 0.55f));
}

}  // namespace scenes::art
