/*
 * Paints the UI's icons as simple shapes on a square, clear canvas, with places given as fractions
 * of the side so that they keep their look at any size. Each public function wraps its painting in
 * cachedPicture, keyed by a name and the size, and the painting code runs to fill that entry. A
 * change that depends on anything besides the size would need to be part of the key.
 */
#include "scenes/art/icons.h"

#include <cmath>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/ui/style/picture_cache.h"
#include "scenes/art/palette.h"

namespace scenes::art {

using platform::Canvas;
using platform::Sprite;
using platform::Vector2;
using platform::ui::cachedPicture;

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};
// An even count puts a point exactly on the heart's lower tip: i = 48 gives t = pi, where x is 0
// and y is -17.
constexpr int kHeartPoints = 96;

float f(int value) {
  return static_cast<float>(value);
}

// The classic heart curve, fitted into a square of `size` with a small margin.
std::vector<Vector2> heartOutline(float size) {
  std::vector<Vector2> points;
  for (int i = 0; i < kHeartPoints; ++i) {
    // Stops one step short of a full turn, so the first point is not repeated at the end of the
    // outline.
    float t = 2 * platform::kPi * static_cast<float>(i) / kHeartPoints;
    // At size 36 the scale is 1, so the picture's x runs from 2 to 34 and its y from about 4 to
    // 33, which is the margin.
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve spans x -16..16 and y -17..12; picture y runs down.
    points.push_back({size / 2 + x * size / 36, size * 0.45f - y * size / 36});
  }
  return points;
}

}  // namespace

std::shared_ptr<const Sprite> heart(int size) {
  return cachedPicture<Sprite>("heart", size, 0, [size] {
    Canvas canvas(size, size);
    std::vector<Vector2> outline = heartOutline(f(size));
    canvas.fillPolygon(outline, kHeart);
    // A see-through white gloss on the left lobe, drawn after the heart so that it lies on top.
    canvas.fillEllipse({f(size) * 0.33f, f(size) * 0.33f}, {f(size) * 0.1f, f(size) * 0.07f},
                       {1, 1, 1, 0.55f});
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> closeCross(int size) {
  return cachedPicture<Sprite>("closeCross", size, 0, [size] {
    Canvas canvas(size, size);
    float s = f(size);
    float thickness = s * 0.16f;
    canvas.drawLine({s * 0.22f, s * 0.22f}, {s * 0.78f, s * 0.78f}, thickness, kWhite);
    canvas.drawLine({s * 0.78f, s * 0.22f}, {s * 0.22f, s * 0.78f}, thickness, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> menuBars(int size) {
  return cachedPicture<Sprite>("menuBars", size, 0, [size] {
    Canvas canvas(size, size);
    float s = f(size);
    // The spacing of 0.22 less the thickness of 0.13 leaves gaps of 0.09: at size 100, 9 pixels
    // between bars.
    for (float y : {0.28f, 0.5f, 0.72f}) {
      canvas.drawLine({s * 0.2f, s * y}, {s * 0.8f, s * y}, s * 0.13f, kWhite);
    }
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> paw(int size) {
  return cachedPicture<Sprite>("paw", size, 0, [size] {
    Canvas canvas(size, size);
    float s = f(size);
    canvas.fillEllipse({s * 0.5f, s * 0.66f}, {s * 0.24f, s * 0.2f}, kWhite);
    // The four toes mirror each other about x = 0.5, the outer pair lower than the inner one.
    canvas.fillEllipse({s * 0.22f, s * 0.42f}, {s * 0.09f, s * 0.12f}, kWhite);
    canvas.fillEllipse({s * 0.39f, s * 0.24f}, {s * 0.09f, s * 0.12f}, kWhite);
    canvas.fillEllipse({s * 0.61f, s * 0.24f}, {s * 0.09f, s * 0.12f}, kWhite);
    canvas.fillEllipse({s * 0.78f, s * 0.42f}, {s * 0.09f, s * 0.12f}, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> padlock(int size) {
  return cachedPicture<Sprite>("padlock", size, 0, [size] {
    Canvas canvas(size, size);
    float s = f(size);
    // With y running down, 180 to 360 degrees is the upper half of the circle: the shackle's bow.
    canvas.strokeArc({s * 0.5f, s * 0.42f}, s * 0.2f, 180, 360, s * 0.1f, kWhite);
    // The legs carry the bow's ends down to 0.5, just past the body's top at 0.48, so no gap
    // shows.
    canvas.drawLine({s * 0.3f, s * 0.42f}, {s * 0.3f, s * 0.5f}, s * 0.1f, kWhite);
    canvas.drawLine({s * 0.7f, s * 0.42f}, {s * 0.7f, s * 0.5f}, s * 0.1f, kWhite);
    canvas.fillRoundedRect({s * 0.2f, s * 0.48f, s * 0.6f, s * 0.42f}, s * 0.08f, kWhite);
    canvas.fillCircle({s * 0.5f, s * 0.65f}, s * 0.06f, {0, 0, 0, 0.35f});
    return Sprite::fromImage(canvas.image());
  });
}

}  // namespace scenes::art
