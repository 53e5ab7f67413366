#pragma once

#include <span>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace platform {

// Paints shapes into a picture with anti-aliased edges, for pictures drawn as code (characters,
// walls, icons). Coordinates are the picture's pixels: origin at the top left, y down, a pixel's
// centre at (x + 0.5, y + 0.5). Every shape blends over what is already there.
class Canvas {
 public:
  Canvas(int width, int height, Color background = {0, 0, 0, 0});

  const Image& image() const { return image_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }

  // Replaces every pixel, alpha included.
  void fill(Color color);
  void fillRect(Rect area, Color color);
  void fillRoundedRect(Rect area, float cornerRadius, Color color);
  void fillCircle(Vector2 centre, float radius, Color color);
  void fillEllipse(Vector2 centre, Vector2 radii, Color color);
  void strokeCircle(Vector2 centre, float radius, float thickness, Color color);
  // Angles in degrees: 0 points right, 90 down (the picture's y), the arc runs from `fromDegrees`
  // to `toDegrees` increasing. Round ends.
  void strokeArc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float thickness,
                 Color color);
  // Round caps.
  void drawLine(Vector2 from, Vector2 to, float thickness, Color color);
  // Any simple polygon, convex or not.
  void fillPolygon(std::span<const Vector2> corners, Color color);
  // Lays `picture` over the canvas, top left on top left; what lies outside the canvas is cut.
  void drawImage(const Image& picture);

 private:
  template <class SignedDistance>
  void paint(Rect bounds, Color color, SignedDistance distance);
  void blend(int x, int y, Color color, float coverage);

  Image image_;
};

}  // namespace platform
