#include "hint_picture.h"

#include <array>
#include <vector>

#include "platform/render/canvas.h"
#include "scenes/art/brush.h"

namespace hint_pictures {

using platform::Canvas;
using platform::Color;
using platform::Image;
using platform::Vector2;

namespace {

// The level stays recognisable but steps back behind the strokes.
constexpr Color kSilhouetteDark = Color::fromBytes(70, 64, 68);
constexpr Color kSilhouetteLight = Color::fromBytes(196, 190, 186);
constexpr float kSilhouetteAlpha = 0.3f;
// Magenta is nowhere else in the play scene, so the hint cannot be taken for a thing of it.
constexpr Color kHintInk = Color::fromBytes(236, 48, 150);
constexpr Color kHintEdge{1, 1, 1, 1};
// Bolder than the game's own line (10 pixels), so the hint stands out from any line.
constexpr float kStrokePixels = 16;
constexpr float kEdgePixels = 5;
constexpr float kStartDotRadius = 14;
constexpr float kStartMarkRadius = 5.5f;
constexpr float kArrowLength = 32;
constexpr float kArrowHalfWidth = 19;

float luminance(Color c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

Image Silhouette(const Image& scene) {
  Image silhouette(scene.width, scene.height);
  for (int y = 0; y < scene.height; ++y) {
    for (int x = 0; x < scene.width; ++x) {
      Color c = scene.pixel(x, y);
      if (c.a > 0) {
        Color grey = scenes::art::mix(kSilhouetteDark, kSilhouetteLight, luminance(c));
        silhouette.setPixel(x, y, scenes::art::withAlpha(grey, c.a * kSilhouetteAlpha));
      }
    }
  }
  return silhouette;
}

std::vector<Vector2> ToPixels(const std::vector<Vector2>& points, const platform::View& view) {
  std::vector<Vector2> pixels;
  pixels.reserve(points.size());
  for (Vector2 point : points) {
    pixels.push_back(view.toPixels(point));
  }
  return pixels;
}

// The arrowhead at the stroke's end, pointing the way the finger moved; its corners `grow`
// pixels out.
std::vector<Vector2> Arrowhead(const std::vector<Vector2>& stroke, float grow) {
  Vector2 end = stroke.back();
  // Aim along the last stretch of the stroke, not its last tiny step.
  Vector2 from = stroke.front();
  for (auto it = stroke.rbegin(); it != stroke.rend(); ++it) {
    if (Vector2::distance(*it, end) >= kArrowLength) {
      from = *it;
      break;
    }
  }
  Vector2 along = (end - from).normalized();
  Vector2 across{-along.y, along.x};
  Vector2 base = end - along * (kArrowLength * 0.35f);
  const std::array<Vector2, 3> head = {end + along * (kArrowLength * 0.65f),
                                       base + across * kArrowHalfWidth,
                                       base - across * kArrowHalfWidth};
  return scenes::art::insetConvex(head, -grow);
}

// One layer of a stroke: its line, and the arrow when the stroke goes anywhere.
void DrawStrokeLayer(Canvas& canvas, const std::vector<Vector2>& stroke, float grow, Color colour) {
  float thickness = kStrokePixels + 2 * grow;
  if (stroke.size() == 1) {
    canvas.fillCircle(stroke.front(), thickness / 2, colour);
    return;
  }
  for (size_t i = 1; i < stroke.size(); ++i) {
    canvas.drawLine(stroke[i - 1], stroke[i], thickness, colour);
  }
  if (Vector2::distance(stroke.front(), stroke.back()) > 0) {
    canvas.fillPolygon(Arrowhead(stroke, grow), colour);
  }
}

// Where the finger goes down: a ringed dot, bigger than the line.
void DrawStart(Canvas& canvas, Vector2 at) {
  canvas.fillCircle(at, kStartDotRadius + kEdgePixels, kHintEdge);
  canvas.fillCircle(at, kStartDotRadius, kHintInk);
  canvas.fillCircle(at, kStartMarkRadius, kHintEdge);
}

}  // namespace

Image PaintHint(const Image& scene, const Inkworks::LevelSolution& solution,
                const platform::View& view) {
  std::vector<std::vector<Vector2>> strokes;
  for (const Inkworks::SolutionStroke& stroke : solution.strokes) {
    if (!stroke.points.empty()) {
      strokes.push_back(ToPixels(stroke.points, view));
    }
  }
  Canvas canvas(scene.width, scene.height);
  canvas.drawImage(Silhouette(scene));
  // Every white edge first, so crossing strokes join instead of cutting each other.
  for (const auto& stroke : strokes) {
    DrawStrokeLayer(canvas, stroke, kEdgePixels, kHintEdge);
  }
  for (const auto& stroke : strokes) {
    DrawStrokeLayer(canvas, stroke, 0, kHintInk);
  }
  for (const auto& stroke : strokes) {
    DrawStart(canvas, stroke.front());
  }
  return canvas.image();
}

}  // namespace hint_pictures
