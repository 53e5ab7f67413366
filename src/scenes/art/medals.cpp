/*
 * Paints the gold and silver medals with one shared routine that takes the shades as a parameter.
 * The public functions only choose a cache name and a set of colours; medal then paints from back
 * to front: ribbons, shadow, disc, shine and star. Since the shades are not part of the cache key,
 * each set needs a name of its own.
 */
#include "scenes/art/medals.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/render/canvas.h"
#include "platform/ui/style/picture_cache.h"
#include "scenes/art/palette.h"

namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Sprite;
using platform::Vector2;

namespace {

// The colours that differ between medals; the ribbons and the shadow come from the palette and are
// the same for both.
struct MedalShades {
  Color rim;
  Color face;
  Color shine;
  Color star;
};

constexpr MedalShades kGold{Color::fromBytes(214, 148, 32), Color::fromBytes(255, 200, 64),
                            Color::fromBytes(255, 236, 160), Color::fromBytes(255, 248, 220)};
constexpr MedalShades kSilver{Color::fromBytes(150, 156, 170), Color::fromBytes(206, 212, 224),
                              Color::fromBytes(240, 244, 250), Color::fromBytes(255, 255, 255)};

// Ten points around the centre, alternating between the outer radius and 0.45 of it, make a
// five-pointed star.
std::array<Vector2, 10> star(Vector2 centre, float outer) {
  std::array<Vector2, 10> points{};
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? outer : outer * 0.45f;
    // Starts straight up, as y runs down, and turns 36 degrees a point. With outer = 100, point 0
    // is 100 above the centre, and point 1 is about 26 right and 36 up.
    const float angle = -platform::kPi / 2 + platform::kPi * static_cast<float>(i) / 5;
    points[static_cast<size_t>(i)] = {centre.x + radius * std::cos(angle),
                                      centre.y + radius * std::sin(angle)};
  }
  return points;
}

std::shared_ptr<const Sprite> medal(std::string_view kind, int size, const MedalShades& shades) {
  // The shades are held by reference; both callers pass constants that last for the whole run.
  return platform::ui::cachedPicture<Sprite>(kind, size, 0, [size, &shades] {
    const float s = static_cast<float>(size);
    Canvas canvas(size, size);
    // Two ribbon tails behind the disc, in the game's accents.
    const std::array<Vector2, 4> left{Vector2{s * 0.30f, s * 0.02f},
                                      {s * 0.48f, s * 0.02f},
                                      {s * 0.58f, s * 0.45f},
                                      {s * 0.40f, s * 0.45f}};
    const std::array<Vector2, 4> right{Vector2{s * 0.52f, s * 0.02f},
                                       {s * 0.70f, s * 0.02f},
                                       {s * 0.60f, s * 0.45f},
                                       {s * 0.42f, s * 0.45f}};
    canvas.fillPolygon(left, kBerry);
    canvas.fillPolygon(right, kSky);
    const Vector2 centre{s * 0.5f, s * 0.62f};
    const float radius = s * 0.36f;
    // At size 100 the disc spans y 26 to 98 and its shadow, 2 lower, ends at 100, the picture's
    // edge, so a larger radius would be cut off. The disc also hides the ribbons' lower ends at
    // 45.
    canvas.fillCircle({centre.x, centre.y + s * 0.02f}, radius, kShadow);
    canvas.fillCircle(centre, radius, shades.rim);
    // The smaller face leaves a ring of the rim's colour, 0.18 of the radius wide.
    canvas.fillCircle(centre, radius * 0.82f, shades.face);
    canvas.fillEllipse({centre.x - radius * 0.35f, centre.y - radius * 0.4f},
                       {radius * 0.28f, radius * 0.16f}, shades.shine);
    canvas.fillPolygon(star(centre, radius * 0.55f), shades.star);
    return Sprite::fromImage(canvas.image());
  });
}

}  // namespace

std::shared_ptr<const Sprite> goldMedal(int size) {
  return medal("gold medal", size, kGold);
}

std::shared_ptr<const Sprite> silverMedal(int size) {
  return medal("silver medal", size, kSilver);
}

}  // namespace scenes::art
