#include "scenes/art/menu_art.h"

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

float f(int value) {
  return static_cast<float>(value);
}

// A slash across an icon that is switched off.
void strikeThrough(Canvas& canvas, float s) {
  canvas.drawLine({s * 0.16f, s * 0.16f}, {s * 0.84f, s * 0.84f}, s * 0.11f, kWhite);
}

}  // namespace

std::shared_ptr<const Sprite> speaker(int size, bool on) {
  // The state is in the name because the key's numbers hold only the size; with one name, on and
  // off would share a picture.
  return cachedPicture<Sprite>(on ? "speakerOn" : "speakerOff", size, 0, [size, on] {
    Canvas canvas(size, size);
    const float s = f(size);
    canvas.fillRoundedRect({s * 0.14f, s * 0.38f, s * 0.18f, s * 0.24f}, s * 0.03f, kWhite);
    // The cone starts at 0.28, inside the box that ends at 0.32, so the two join as one shape.
    const std::vector<Vector2> cone = {{s * 0.28f, s * 0.38f},
                                       {s * 0.52f, s * 0.18f},
                                       {s * 0.52f, s * 0.82f},
                                       {s * 0.28f, s * 0.62f}};
    canvas.fillPolygon(cone, kWhite);
    if (on) {
      // Both waves are centred on the cone's mouth and open 50 degrees either side of straight
      // right.
      canvas.strokeArc({s * 0.52f, s * 0.5f}, s * 0.14f, -50, 50, s * 0.07f, kWhite);
      canvas.strokeArc({s * 0.52f, s * 0.5f}, s * 0.28f, -50, 50, s * 0.07f, kWhite);
    } else {
      canvas.drawLine({s * 0.64f, s * 0.36f}, {s * 0.88f, s * 0.64f}, s * 0.08f, kWhite);
      canvas.drawLine({s * 0.88f, s * 0.36f}, {s * 0.64f, s * 0.64f}, s * 0.08f, kWhite);
    }
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> musicNote(int size, bool on) {
  return cachedPicture<Sprite>(on ? "musicOn" : "musicOff", size, 0, [size, on] {
    Canvas canvas(size, size);
    const float s = f(size);
    canvas.fillEllipse({s * 0.32f, s * 0.72f}, {s * 0.13f, s * 0.1f}, kWhite);
    canvas.fillEllipse({s * 0.7f, s * 0.64f}, {s * 0.13f, s * 0.1f}, kWhite);
    // Each stem stands just inside its note head's right edge and ends within the slanted beam,
    // which covers its top.
    canvas.drawLine({s * 0.43f, s * 0.72f}, {s * 0.43f, s * 0.22f}, s * 0.07f, kWhite);
    canvas.drawLine({s * 0.81f, s * 0.64f}, {s * 0.81f, s * 0.14f}, s * 0.07f, kWhite);
    const std::vector<Vector2> beam = {
        {s * 0.4f, s * 0.2f}, {s * 0.84f, s * 0.1f}, {s * 0.84f, s * 0.24f}, {s * 0.4f, s * 0.34f}};
    canvas.fillPolygon(beam, kWhite);
    if (!on) {
      strikeThrough(canvas, s);
    }
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> checkMark(int size) {
  return cachedPicture<Sprite>("checkMark", size, 0, [size] {
    Canvas canvas(size, size);
    const float s = f(size);
    canvas.fillCircle({s * 0.5f, s * 0.5f}, s * 0.48f, kWhite);
    // The smaller mint disc leaves a white ring 0.08 of the side wide. Mint is a colour of its
    // own, so a tint changes it too.
    canvas.fillCircle({s * 0.5f, s * 0.5f}, s * 0.4f, kMint);
    // The tick's two strokes share the point (0.44, 0.67), which makes its corner.
    canvas.drawLine({s * 0.29f, s * 0.52f}, {s * 0.44f, s * 0.67f}, s * 0.1f, kWhite);
    canvas.drawLine({s * 0.44f, s * 0.67f}, {s * 0.72f, s * 0.36f}, s * 0.1f, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> backArrow(int size) {
  return cachedPicture<Sprite>("backArrow", size, 0, [size] {
    Canvas canvas(size, size);
    const float s = f(size);
    // All three strokes meet at the tip on the left, and the two arms leave it at 45 degrees.
    canvas.drawLine({s * 0.24f, s * 0.5f}, {s * 0.8f, s * 0.5f}, s * 0.13f, kWhite);
    canvas.drawLine({s * 0.24f, s * 0.5f}, {s * 0.5f, s * 0.24f}, s * 0.13f, kWhite);
    canvas.drawLine({s * 0.24f, s * 0.5f}, {s * 0.5f, s * 0.76f}, s * 0.13f, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> blankThumbnail(int width, int height) {
  return cachedPicture<Sprite>("blankThumbnail", width, height, [width, height] {
    Canvas canvas(width, height, kCard);
    const float w = f(width);
    const float h = f(height);
    const platform::Color rule{kSky.r, kSky.g, kSky.b, 0.22f};
    // Rules start below a blank head and stop before the bottom edge: at height 200 they lie at
    // 24, 39, 54 and so on to 189, twelve in all.
    for (float y = h * 0.12f; y < h; y += h * 0.075f) {
      // At least one pixel thick, since 0.006 of the height falls below that on sheets under about
      // 167 pixels.
      canvas.drawLine({0, y}, {w, y}, std::max(1.0f, h * 0.006f), rule);
    }
    const platform::Color margin{kBerry.r, kBerry.g, kBerry.b, 0.3f};
    canvas.drawLine({w * 0.14f, 0}, {w * 0.14f, h}, std::max(1.0f, w * 0.01f), margin);
    const platform::Color pencil{kSoftInk.r, kSoftInk.g, kSoftInk.b, 0.45f};
    std::vector<Vector2> squiggle;
    // 25 points make 24 short segments. The sine runs to 7 radians, a little over one full wave,
    // and sways the line between 0.73 and 0.83 of the height.
    for (int i = 0; i <= 24; ++i) {
      const float t = f(i) / 24;
      squiggle.push_back({w * (0.22f + 0.6f * t), h * (0.78f - 0.05f * std::sin(t * 7.0f))});
    }
    for (size_t i = 1; i < squiggle.size(); ++i) {
      canvas.drawLine(squiggle[i - 1], squiggle[i], std::max(2.0f, w * 0.02f), pencil);
    }
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const platform::ui::NineSlice> thumbnailFrame(int radius) {
  return cachedPicture<platform::ui::NineSlice>("thumbnailFrame", radius, 0, [radius] {
    // Two corners plus two pixels between them to stretch: radius 20 gives a side of 42, with
    // borders of 20 around a 2 x 2 centre.
    const int side = radius * 2 + 2;
    const float r = f(radius);
    const float s = f(side);
    // The card colour everywhere, then the inside cut clear along a rounded edge.
    Canvas canvas(side, side, kCard);
    // Only a mask: its alpha tells how much of each pixel lies inside the rounded rectangle, and
    // it is never shown itself.
    Canvas hole(side, side);
    hole.fillRoundedRect({0, 0, s, s}, r, kWhite);
    platform::Image picture = canvas.image();
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float inside = hole.image().pixel(x, y).a;
        platform::Color card = picture.pixel(x, y);
        // The mask turned over, with soft edges kept: a pixel 0.25 inside becomes 0.75 card. The
        // rectangle fills the whole square, so only the four corners stay visible.
        card.a = 1 - inside;
        picture.setPixel(x, y, card);
      }
    }
    const auto border = static_cast<float>(radius);
    return platform::ui::NineSlice::cut(picture, {border, border, border, border});
  });
}

}  // namespace scenes::art
