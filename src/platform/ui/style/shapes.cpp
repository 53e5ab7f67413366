/*
 * Draws the shapes that panels, buttons and knobs are made of. Each function passes a drawing
 * routine to cachedPicture, which runs it when it holds no picture for that kind, size and detail.
 * Nine-slices are drawn as small as they can be, with borders around the corners and a two-pixel
 * middle left to stretch. Sprites are drawn at their full diameter.
 */
#include <algorithm>
#include <utility>

#include "platform/render/canvas.h"
#include "platform/ui/style/picture_cache.h"
#include "platform/ui/style/shapes.h"

namespace platform::ui::shapes {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
// The button's lip and face are greys, so a tint darkens the lip below the face.
constexpr Color kLipGrey{0.7f, 0.7f, 0.7f, 1};
constexpr Color kFaceGrey{0.93f, 0.93f, 0.93f, 1};
constexpr Color kKnobEdge{0.15f, 0.1f, 0.08f, 0.45f};
// Each layer of a soft shadow covers this much of what is left.
constexpr float kShadowLayerAlpha = 0.1f;

float f(int value) {
  return static_cast<float>(value);
}

}  // namespace

std::shared_ptr<const NineSlice> rounded(int radius) {
  return cachedPicture<NineSlice>("rounded", radius, 0, [radius] {
    // Two corners and two pixels between them: radius 12 gives a side of 26, and borders of 12
    // leave 2 to stretch.
    int side = radius * 2 + 2;
    Canvas canvas(side, side);
    canvas.fillRoundedRect({0, 0, f(side), f(side)}, f(radius), kWhite);
    float border = f(radius);
    return NineSlice::cut(canvas.image(), {border, border, border, border});
  });
}

std::shared_ptr<const NineSlice> softShadow(int radius, int spread) {
  // `spread` goes into the key as the detail, so shadows with the same radius but different
  // spreads stay apart.
  return cachedPicture<NineSlice>("softShadow", radius, spread, [radius, spread] {
    int side = (radius + spread) * 2 + 2;
    Canvas canvas(side, side);
    // Layers from the outside in: the shadow darkens towards the shape it lies under.
    for (int layer = 0; layer < spread; ++layer) {
      float inset = f(layer);
      // Each layer is one pixel further in with a corner radius one smaller, so the outlines stay
      // parallel. Coverage builds up inwards: 0.1, then 0.19, then 0.271.
      canvas.fillRoundedRect({inset, inset, f(side) - 2 * inset, f(side) - 2 * inset},
                             f(radius + spread - layer), {1, 1, 1, kShadowLayerAlpha});
    }
    canvas.fillRoundedRect({f(spread), f(spread), f(side - 2 * spread), f(side - 2 * spread)},
                           f(radius), kWhite);
    float border = f(radius + spread);
    return NineSlice::cut(canvas.image(), {border, border, border, border});
  });
}

std::shared_ptr<const NineSlice> raisedButton(int radius, int lip) {
  return cachedPicture<NineSlice>("raisedButton", radius, lip, [radius, lip] {
    int width = radius * 2 + 2;
    // The extra `lip` rows are what the face leaves uncovered at the bottom: radius 10 and lip 4
    // give a picture 26 high with a face 22 high.
    int height = radius * 2 + 2 + lip;
    Canvas canvas(width, height);
    canvas.fillRoundedRect({0, 0, f(width), f(height)}, f(radius), kLipGrey);
    canvas.fillRoundedRect({0, 0, f(width), f(height - lip)}, f(radius), kFaceGrey);
    // A glossy band under the top edge, within the top border so that it only stretches across.
    float gloss = f(radius) * 0.45f;
    // For radius 20 the band runs from 4.4 to 13.4, inside the border of 20.
    canvas.fillRoundedRect({f(radius) * 0.5f, f(radius) * 0.22f, f(width) - f(radius), gloss},
                           gloss / 2, {1, 1, 1, 0.55f});
    // The second border is deeper by `lip`, so the lip and the face's lower corners keep their
    // shape. With radius 10 and lip 4, 14 + 10 of the 26 rows are fixed.
    return NineSlice::cut(canvas.image(), {f(radius), f(radius + lip), f(radius), f(radius)});
  });
}

std::shared_ptr<const Sprite> disc(int diameter) {
  return cachedPicture<Sprite>("disc", diameter, 0, [diameter] {
    Canvas canvas(diameter, diameter);
    float r = f(diameter) / 2;
    canvas.fillCircle({r, r}, r, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> handle(int diameter) {
  return cachedPicture<Sprite>("handle", diameter, 0, [diameter] {
    Canvas canvas(diameter, diameter);
    float r = f(diameter) / 2;
    // Larger than the knob and centred a little lower, so the shadow shows more below it than
    // above.
    canvas.fillCircle({r, r + r * 0.08f}, r * 0.96f, {0.2f, 0.12f, 0.08f, 0.25f});
    canvas.fillCircle({r, r}, r * 0.86f, kWhite);
    canvas.strokeCircle({r, r}, r * 0.86f, 2, kKnobEdge);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> ringKnob(int diameter) {
  return cachedPicture<Sprite>("ringKnob", diameter, 0, [diameter] {
    Canvas canvas(diameter, diameter);
    float r = f(diameter) / 2;
    // The minimum takes over on small knobs: diameter 20 would give a ring of 2.2, so 3 is used.
    float ring = std::max(r * 0.22f, 3.0f);
    // The dark stroke goes first and is 2 wider than the white one, leaving a one-pixel edge on
    // both sides. With r = 20 and ring 4.4, the middle is at 16.8 and the dark edge ends at 16.8 +
    // 3.2 = 20, just inside the canvas.
    canvas.strokeCircle({r, r}, r - ring / 2 - 1, ring + 2, kKnobEdge);
    canvas.strokeCircle({r, r}, r - ring / 2 - 1, ring, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

}  // namespace platform::ui::shapes
