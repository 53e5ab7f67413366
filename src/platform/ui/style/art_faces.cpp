/*
 * Draws a cat's and a mouse's face in code and turns them into sprites. Positions and thicknesses
 * are fractions of the side `s`, so one drawing serves any size, and loops over -1 and 1 mirror
 * the paired parts about the middle. Later shapes cover earlier ones, so the order of calls
 * matters: ears, head, then features. Both faces share eyes() and whiskers() and go through
 * cachedPicture under a name and size.
 */
#include <array>

#include "platform/render/canvas.h"
#include "platform/ui/style/art.h"
#include "platform/ui/style/art_cache.h"
#include "platform/ui/style/palette.h"

namespace platform::ui::art {
namespace {

constexpr Color kFur = palette::kTangerine;
constexpr Color kFurLight = Color::fromBytes(255, 196, 140);
constexpr Color kPink = Color::fromBytes(255, 160, 180);
// Also draws the mouths, so a change here recolours those too.
constexpr Color kEye = palette::kInk;
constexpr Color kGlint{1, 1, 1, 0.95f};
constexpr Color kWhisker{0.29f, 0.2f, 0.15f, 0.7f};

// Both eyes with their glints, at height `y`, `apart` from the middle, in a face of size `s`.
void eyes(Canvas& canvas, float s, float y, float apart) {
  for (float side : {-1.0f, 1.0f}) {
    // `y` and `apart` are in pixels, already multiplied by `s`: with s = 100 and apart = 15 the
    // eyes are centred at x = 35 and 65.
    Vector2 centre{s / 2 + side * apart, y};
    canvas.fillEllipse(centre, {s * 0.055f, s * 0.075f}, kEye);
    // The glint's offset ignores `side`, so it sits to the upper right in both eyes, as if lit
    // from one place.
    canvas.fillCircle({centre.x + s * 0.018f, centre.y - s * 0.025f}, s * 0.022f, kGlint);
  }
}

void whiskers(Canvas& canvas, float s, float y) {
  for (float side : {-1.0f, 1.0f}) {
    for (float tilt : {-0.04f, 0.03f}) {
      // With s = 100 and y = 68, the left pair starts at x = 33 and ends at x = 6, one at y = 64
      // and the other at y = 71.
      canvas.drawLine({s / 2 + side * s * 0.17f, y}, {s / 2 + side * s * 0.44f, y + tilt * s},
                      s * 0.014f, kWhisker);
    }
  }
}

}  // namespace

std::shared_ptr<const Sprite> catFace(int size) {
  return cachedPicture<Sprite>("catFace", size, 0, [size] {
    Canvas canvas(size, size);
    float s = static_cast<float>(size);
    for (float side : {-1.0f, 1.0f}) {
      const std::array<Vector2, 3> ear = {Vector2{s / 2 + side * s * 0.42f, s * 0.52f},
                                          Vector2{s / 2 + side * s * 0.34f, s * 0.06f},
                                          Vector2{s / 2 + side * s * 0.06f, s * 0.3f}};
      const std::array<Vector2, 3> inner = {Vector2{s / 2 + side * s * 0.36f, s * 0.42f},
                                            Vector2{s / 2 + side * s * 0.32f, s * 0.16f},
                                            Vector2{s / 2 + side * s * 0.16f, s * 0.3f}};
      canvas.fillPolygon(ear, kFur);
      canvas.fillPolygon(inner, kPink);
    }
    // Painted after the ears to cover their lower ends, which reach into the head.
    canvas.fillEllipse({s / 2, s * 0.58f}, {s * 0.42f, s * 0.37f}, kFur);
    canvas.fillEllipse({s / 2, s * 0.72f}, {s * 0.2f, s * 0.15f}, kFurLight);
    eyes(canvas, s, s * 0.52f, s * 0.15f);
    const std::array<Vector2, 3> nose = {
        Vector2{s * 0.46f, s * 0.64f}, Vector2{s * 0.54f, s * 0.64f}, Vector2{s * 0.5f, s * 0.69f}};
    canvas.fillPolygon(nose, kPink);
    // The two arcs have radius 0.045 and centres 0.09 apart, so their circles touch at x = 0.5,
    // under the nose.
    canvas.strokeArc({s * 0.455f, s * 0.7f}, s * 0.045f, 10, 170, s * 0.016f, kEye);
    canvas.strokeArc({s * 0.545f, s * 0.7f}, s * 0.045f, 10, 170, s * 0.016f, kEye);
    whiskers(canvas, s, s * 0.68f);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> mouseFace(int size) {
  return cachedPicture<Sprite>("mouseFace", size, 0, [size] {
    Canvas canvas(size, size);
    float s = static_cast<float>(size);
    for (float side : {-1.0f, 1.0f}) {
      // The ear reaches the picture's edge: at size 100 its centre is at x = 80 and its radius is
      // 20. Moving it outwards or enlarging it would cut it off.
      Vector2 ear{s / 2 + side * s * 0.3f, s * 0.28f};
      canvas.fillCircle(ear, s * 0.2f, palette::kMouseGrey);
      canvas.fillCircle(ear, s * 0.12f, kPink);
    }
    canvas.fillEllipse({s / 2, s * 0.6f}, {s * 0.34f, s * 0.32f}, palette::kMouseGrey);
    eyes(canvas, s, s * 0.56f, s * 0.12f);
    canvas.fillCircle({s / 2, s * 0.7f}, s * 0.05f, kPink);
    canvas.strokeArc({s / 2, s * 0.73f}, s * 0.06f, 20, 160, s * 0.016f, kEye);
    whiskers(canvas, s, s * 0.7f);
    return Sprite::fromImage(canvas.image());
  });
}

}  // namespace platform::ui::art
