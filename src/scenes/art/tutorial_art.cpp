/*
 * Paints a white ring for a given radius and thickness and cuts it into a nine-slice, fetched
 * through a cache keyed by both numbers.
 */
#include "scenes/art/tutorial_art.h"

#include "platform/render/canvas.h"
#include "platform/ui/style/picture_cache.h"

namespace scenes::art {

std::shared_ptr<const platform::ui::NineSlice> highlightRing(int radius, int thickness) {
  return platform::ui::cachedPicture<platform::ui::NineSlice>(
      "highlightRing", radius, thickness, [radius, thickness] {
        // Two corners plus 2 pixels of straight edge for the slices to stretch: radius 20 gives
        // 42.
        const int side = radius * 2 + 2;
        platform::Canvas canvas(side, side);
        const auto r = static_cast<float>(radius);
        const auto t = static_cast<float>(thickness);
        const auto s = static_cast<float>(side);
        const platform::Color white{1, 1, 1, 1};
        // The ring's middle line: four quarter arcs joined by straight edges. Opaque, so the
        // round ends where they meet blend away.
        const float middle = r - t / 2;
        // With y pointing down, 180 to 270 degrees is the top left. Radius 20 and thickness 6 put
        // the middle line at 17, so the stroke covers 14 to 20.
        canvas.strokeArc({r, r}, middle, 180, 270, t, white);
        canvas.strokeArc({s - r, r}, middle, 270, 360, t, white);
        canvas.strokeArc({s - r, s - r}, middle, 0, 90, t, white);
        canvas.strokeArc({r, s - r}, middle, 90, 180, t, white);
        canvas.drawLine({r, t / 2}, {s - r, t / 2}, t, white);
        canvas.drawLine({r, s - t / 2}, {s - r, s - t / 2}, t, white);
        canvas.drawLine({t / 2, r}, {t / 2, s - r}, t, white);
        canvas.drawLine({s - t / 2, r}, {s - t / 2, s - r}, t, white);
        // Borders as wide as the radius keep each arc whole inside a corner slice.
        return platform::ui::NineSlice::cut(canvas.image(), {r, r, r, r});
      });
}

}  // namespace scenes::art
