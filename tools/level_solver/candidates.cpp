#include "candidates.h"

#include <algorithm>
#include <cmath>

#include "simulator.h"

namespace level_solver {

using platform::Vector2;
using Kind = SketchStroke::Kind;

namespace {

constexpr float kPi = 3.14159265f;
// The longest stroke a random sketch starts with; a fresh tank draws about 6 units.
constexpr float kLongestStroke = 6.0f;
constexpr float kShortestStroke = 0.3f;
// A curve is walked in this many straight pieces before it is spaced out evenly.
constexpr int kCurvePieces = 64;

Vector2 clampTo(Vector2 point, const DrawingArea& area) {
  return {std::clamp(point.x, area.left, area.right), std::clamp(point.y, area.bottom, area.top)};
}

Vector2 randomPoint(Rng& rng, const DrawingArea& area) {
  return {rng.uniform(area.left, area.right), rng.uniform(area.bottom, area.top)};
}

Vector2 randomStep(Rng& rng, Vector2 from, const DrawingArea& area) {
  float angle = rng.uniform(-kPi, kPi);
  float length = rng.uniform(kShortestStroke, kLongestStroke);
  return clampTo({from.x + std::cos(angle) * length, from.y + std::sin(angle) * length}, area);
}

SketchStroke randomStroke(Rng& rng, const DrawingArea& area, Kind kind, int startFrame) {
  SketchStroke stroke{kind, startFrame, {randomPoint(rng, area)}};
  switch (kind) {
    case Kind::Tap:
      break;
    case Kind::Line:
      stroke.controls.push_back(randomStep(rng, stroke.controls[0], area));
      break;
    case Kind::Curve: {
      Vector2 from = stroke.controls[0];
      Vector2 to = randomStep(rng, from, area);
      Vector2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
      float bulge = rng.uniform(-0.6f, 0.6f);
      // The bend stands off the chord's middle, across it.
      Vector2 across{-(to.y - from.y) * bulge, (to.x - from.x) * bulge};
      stroke.controls.push_back(clampTo({mid.x + across.x, mid.y + across.y}, area));
      stroke.controls.push_back(to);
      break;
    }
    case Kind::Polyline: {
      int corners = rng.integer(2, 3);
      for (int i = 0; i < corners; ++i) {
        Vector2 from = stroke.controls.back();
        float angle = rng.uniform(-kPi, kPi);
        float length = rng.uniform(kShortestStroke, kLongestStroke / 2);
        stroke.controls.push_back(
            clampTo({from.x + std::cos(angle) * length, from.y + std::sin(angle) * length}, area));
      }
      break;
    }
  }
  return stroke;
}

// The path the finger follows: corners of straight pieces.
std::vector<Vector2> pathOf(const SketchStroke& stroke) {
  if (stroke.kind != Kind::Curve) {
    return stroke.controls;
  }
  // A quadratic curve passing through the bend at its middle.
  Vector2 a = stroke.controls[0];
  Vector2 b = stroke.controls[1];
  Vector2 c = stroke.controls[2];
  Vector2 pull{2 * b.x - (a.x + c.x) / 2, 2 * b.y - (a.y + c.y) / 2};
  std::vector<Vector2> path;
  for (int i = 0; i <= kCurvePieces; ++i) {
    float t = static_cast<float>(i) / kCurvePieces;
    float u = 1 - t;
    path.push_back({u * u * a.x + 2 * u * t * pull.x + t * t * c.x,
                    u * u * a.y + 2 * u * t * pull.y + t * t * c.y});
  }
  return path;
}

// Points every kStrokeStep along the path, its ends included.
std::vector<Vector2> evenlySpaced(const std::vector<Vector2>& path) {
  std::vector<Vector2> points{path.front()};
  float carried = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    Vector2 from = path[i - 1];
    Vector2 to = path[i];
    float length = Vector2::distance(from, to);
    float at = kStrokeStep - carried;
    while (at <= length) {
      float t = at / length;
      points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      at += kStrokeStep;
    }
    carried = length - (at - kStrokeStep);
  }
  // The stroke ends where it was meant to: a last step too short to matter moves the last point.
  if (points.size() > 1 && Vector2::distance(points.back(), path.back()) <= kStrokeStep / 4) {
    points.back() = path.back();
  } else if (points.back() != path.back()) {
    points.push_back(path.back());
  }
  return points;
}

}  // namespace

Rng::Rng(std::uint64_t seed, std::uint64_t stream) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(stream),
                         static_cast<std::uint32_t>(stream >> 32)};
  engine_.seed(sequence);
}

float Rng::uniform(float low, float high) {
  // The top 24 bits: every value exact in a float.
  constexpr double kScale = 1.0 / static_cast<double>(1 << 24);
  double unit = static_cast<double>(engine_() >> 40) * kScale;
  return static_cast<float>(low + (high - low) * unit);
}

int Rng::integer(int low, int high) {
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
  return low + static_cast<int>(engine_() % span);
}

float Rng::normal() {
  float sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += uniform(-1, 1);
  }
  // Four uniforms on [-1, 1] have a deviation of sqrt(4 / 3).
  return sum * 0.8660254f;
}

std::vector<Vector2> SupportPoints(const Inkworks::LevelData& level) {
  // The templates' sizes at scale 1, as the play scene builds them.
  struct Solid {
    const char* id;
    Vector2 size;
  };
  constexpr Solid kSolids[] = {
      {"Platform", {2.0f, 0.3f}}, {"PlatformShort", {1.0f, 0.3f}}, {"PlatformLong", {4.0f, 0.3f}},
      {"Wall", {0.3f, 2.0f}},     {"Block", {1.0f, 1.0f}},         {"Ramp", {1.5f, 1.0f}},
      {"Conveyor", {2.0f, 0.3f}}, {"ConveyorLong", {3.4f, 0.3f}},
  };
  // A stroke this far above a top clears it (half the line's width and a little).
  constexpr float kClearance = 0.12f;
  std::vector<Vector2> points;
  for (const Inkworks::ObstacleData& obstacle : level.listObstacleData) {
    for (const Solid& solid : kSolids) {
      if (obstacle.id != solid.id) {
        continue;
      }
      float halfWidth = std::abs(solid.size.x * obstacle.scale.x) / 2;
      float halfHeight = std::abs(solid.size.y * obstacle.scale.y) / 2;
      // The angle about z of the record's rotation.
      const auto& q = obstacle.rotation;
      float angle = 2 * std::atan2(q.z, q.w);
      float c = std::cos(angle);
      float s = std::sin(angle);
      for (float along : {-1.0f, 0.0f, 1.0f}) {
        Vector2 local{along * halfWidth, halfHeight + kClearance};
        points.push_back({obstacle.position.x + local.x * c - local.y * s,
                          obstacle.position.y + local.x * s + local.y * c});
      }
    }
  }
  return points;
}

Sketch RandomSketch(Rng& rng, const DrawingArea& area) {
  int startFrame = rng.integer(5, 40);
  float pick = rng.uniform(0, 1);
  if (area.supports.size() >= 2 && rng.uniform(0, 1) < 0.4f) {
    auto last = static_cast<int>(area.supports.size()) - 1;
    Vector2 from = area.supports[static_cast<size_t>(rng.integer(0, last))];
    Vector2 to = area.supports[static_cast<size_t>(rng.integer(0, last))];
    from = clampTo({from.x + rng.normal() * 0.1f, from.y + rng.uniform(0, 0.1f)}, area);
    to = clampTo({to.x + rng.normal() * 0.1f, to.y + rng.uniform(0, 0.1f)}, area);
    if (pick < 0.5f) {
      return {{{Kind::Line, startFrame, {from, to}}}};
    }
    // A level lead over the first top before the line turns towards the other.
    float lead = rng.uniform(0.2f, 0.8f) * (to.x > from.x ? 1.0f : -1.0f);
    return {{{Kind::Polyline, startFrame, {from, clampTo({from.x + lead, from.y}, area), to}}}};
  }
  if (pick < 0.15f) {
    return {{randomStroke(rng, area, Kind::Tap, startFrame)}};
  }
  if (pick < 0.5f) {
    return {{randomStroke(rng, area, Kind::Line, startFrame)}};
  }
  if (pick < 0.75f) {
    return {{randomStroke(rng, area, Kind::Curve, startFrame)}};
  }
  if (pick < 0.88f) {
    return {{randomStroke(rng, area, Kind::Polyline, startFrame)}};
  }
  // Two strokes: the second drawn once the first has had time to move things.
  Sketch two{
      {randomStroke(rng, area, rng.uniform(0, 1) < 0.5f ? Kind::Line : Kind::Curve, startFrame)}};
  int firstEnds = DrawingFrames(ToSolution(two, 0)) + startFrame + 2;
  two.strokes.push_back(randomStroke(rng, area, rng.uniform(0, 1) < 0.5f ? Kind::Line : Kind::Curve,
                                     firstEnds + rng.integer(1, 120)));
  return two;
}

Sketch Mutate(const Sketch& parent, Rng& rng, float spread, const DrawingArea& area) {
  Sketch child = parent;
  for (SketchStroke& stroke : child.strokes) {
    for (Vector2& point : stroke.controls) {
      point = clampTo({point.x + rng.normal() * spread, point.y + rng.normal() * spread}, area);
    }
  }
  // Now and then, the timing: a later stroke may wait for the first one's effect.
  if (rng.uniform(0, 1) < 0.25f) {
    SketchStroke& stroke = child.strokes[static_cast<size_t>(
        rng.integer(0, static_cast<int>(child.strokes.size()) - 1))];
    stroke.startFrame =
        std::max(Simulator::kFirstFingerFrame, stroke.startFrame + rng.integer(-20, 20));
  }
  // Strokes stay in order and apart: a stroke starts after the one before has lifted.
  for (size_t i = 1; i < child.strokes.size(); ++i) {
    int before = DrawingFrames(ToSolution({{child.strokes[i - 1]}}, 0)) +
                 child.strokes[i - 1].startFrame + 2;
    child.strokes[i].startFrame = std::max(child.strokes[i].startFrame, before + 1);
  }
  return child;
}

Inkworks::LevelSolution ToSolution(const Sketch& sketch, int level) {
  Inkworks::LevelSolution solution{level, {}};
  for (const SketchStroke& stroke : sketch.strokes) {
    solution.strokes.push_back({stroke.startFrame, evenlySpaced(pathOf(stroke))});
  }
  return solution;
}

int DrawingFrames(const Inkworks::LevelSolution& solution) {
  int frames = 0;
  for (const Inkworks::SolutionStroke& stroke : solution.strokes) {
    frames += static_cast<int>(stroke.points.size());
  }
  return frames;
}

}  // namespace level_solver
