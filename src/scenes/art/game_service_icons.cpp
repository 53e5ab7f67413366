/*
 * Paints two white icons in code, each on a square canvas where places and sizes are fractions of
 * the side, so the shapes scale with the size asked for. Both functions pass their painting to
 * cachedPicture under a name and a size, so a name must stay unique to its drawing.
 */
#include "scenes/art/game_service_icons.h"

#include <array>

#include "platform/render/canvas.h"
#include "platform/ui/style/picture_cache.h"

namespace scenes::art {

using platform::Canvas;
using platform::Sprite;
using platform::Vector2;
using platform::ui::cachedPicture;

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};

}  // namespace

std::shared_ptr<const Sprite> trophy(int size) {
  return cachedPicture<Sprite>("trophy", size, 0, [size] {
    Canvas canvas(size, size);
    const auto s = static_cast<float>(size);
    // The cup: a bowl narrowing to its stem, with a handle each side.
    const std::array<Vector2, 4> bowl = {Vector2{s * 0.28f, s * 0.2f}, Vector2{s * 0.72f, s * 0.2f},
                                         Vector2{s * 0.6f, s * 0.5f}, Vector2{s * 0.4f, s * 0.5f}};
    canvas.fillPolygon(bowl, kWhite);
    // Rounds off the bowl's flat bottom and joins it to the stem: at size 100 the circle reaches
    // down to y 58, while the stem starts at 55.
    canvas.fillCircle({s * 0.5f, s * 0.45f}, s * 0.13f, kWhite);
    // Angles are in degrees: 90 to 270 is the left half of a circle, and -90 to 90 below is the
    // right half.
    canvas.strokeArc({s * 0.28f, s * 0.32f}, s * 0.1f, 90, 270, s * 0.06f, kWhite);
    canvas.strokeArc({s * 0.72f, s * 0.32f}, s * 0.1f, -90, 90, s * 0.06f, kWhite);
    canvas.fillRect({s * 0.45f, s * 0.55f, s * 0.1f, s * 0.15f}, kWhite);
    canvas.fillRoundedRect({s * 0.3f, s * 0.7f, s * 0.4f, s * 0.1f}, s * 0.03f, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

std::shared_ptr<const Sprite> signOutDoor(int size) {
  return cachedPicture<Sprite>("signOutDoor", size, 0, [size] {
    Canvas canvas(size, size);
    const auto s = static_cast<float>(size);
    const float line = s * 0.08f;
    // The door frame, open on the right where the arrow leaves.
    canvas.drawLine({s * 0.22f, s * 0.2f}, {s * 0.22f, s * 0.8f}, line, kWhite);
    canvas.drawLine({s * 0.22f, s * 0.2f}, {s * 0.5f, s * 0.2f}, line, kWhite);
    canvas.drawLine({s * 0.22f, s * 0.8f}, {s * 0.5f, s * 0.8f}, line, kWhite);
    // The two short stubs leave a gap from 0.32 to 0.68 of the height, and the arrow's shaft at
    // 0.5 passes through it.
    canvas.drawLine({s * 0.5f, s * 0.2f}, {s * 0.5f, s * 0.32f}, line, kWhite);
    canvas.drawLine({s * 0.5f, s * 0.8f}, {s * 0.5f, s * 0.68f}, line, kWhite);
    // The arrow, pointing out.
    canvas.drawLine({s * 0.38f, s * 0.5f}, {s * 0.78f, s * 0.5f}, line, kWhite);
    // The head's base at 0.68 lies left of the shaft's end at 0.78, so the two overlap without a
    // seam.
    const std::array<Vector2, 3> head = {
        Vector2{s * 0.86f, s * 0.5f}, Vector2{s * 0.68f, s * 0.36f}, Vector2{s * 0.68f, s * 0.64f}};
    canvas.fillPolygon(head, kWhite);
    return Sprite::fromImage(canvas.image());
  });
}

}  // namespace scenes::art
