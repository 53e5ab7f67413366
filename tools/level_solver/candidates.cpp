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

// A solid's top, its ends and middle lifted by a line's clearance; the ends in the solid's own
// left-to-right order, which a turn may swap.
struct SolidTop {
  Vector2 left;
  Vector2 middle;
  Vector2 right;
  bool belt = false;
};

std::vector<SolidTop> topsOf(const Inkworks::LevelData& level, bool withCrates) {
  // The templates' sizes at scale 1, as the play scene builds them.
  struct Solid {
    const char* id;
    Vector2 size;
    bool belt;
    bool crate;
  };
  constexpr Solid kSolids[] = {
      {"Platform", {2.0f, 0.3f}, false, false},     {"PlatformShort", {1.0f, 0.3f}, false, false},
      {"PlatformLong", {4.0f, 0.3f}, false, false}, {"Wall", {0.3f, 2.0f}, false, false},
      {"Block", {1.0f, 1.0f}, false, false},        {"Ramp", {1.5f, 1.0f}, false, false},
      {"Conveyor", {2.0f, 0.3f}, true, false},      {"ConveyorLong", {3.4f, 0.3f}, true, false},
      {"Crate", {0.6f, 0.6f}, false, true},
  };
  // A stroke this far above a top clears it (half the line's width and a little).
  constexpr float kClearance = 0.12f;
  std::vector<SolidTop> tops;
  for (const Inkworks::ObstacleData& obstacle : level.listObstacleData) {
    for (const Solid& solid : kSolids) {
      if (obstacle.id != solid.id || (solid.crate && !withCrates)) {
        continue;
      }
      float halfWidth = std::abs(solid.size.x * obstacle.scale.x) / 2;
      float halfHeight = std::abs(solid.size.y * obstacle.scale.y) / 2;
      // The angle about z of the record's rotation.
      const auto& q = obstacle.rotation;
      float angle = 2 * std::atan2(q.z, q.w);
      float c = std::cos(angle);
      float s = std::sin(angle);
      Vector2 at[3];
      for (int i = 0; i < 3; ++i) {
        Vector2 local{static_cast<float>(i - 1) * halfWidth, halfHeight + kClearance};
        at[i] = {obstacle.position.x + local.x * c - local.y * s,
                 obstacle.position.y + local.x * s + local.y * c};
      }
      tops.push_back({at[0], at[1], at[2], solid.belt});
    }
  }
  return tops;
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
  std::vector<Vector2> points;
  for (const SolidTop& top : topsOf(level, false)) {
    points.push_back(top.left);
    points.push_back(top.middle);
    points.push_back(top.right);
  }
  return points;
}

std::vector<Top> Tops(const Inkworks::LevelData& level) {
  std::vector<Top> tops;
  for (const SolidTop& top : topsOf(level, true)) {
    tops.push_back({top.left, top.right, top.belt});
  }
  return tops;
}

DrawingArea AreaOf(const Inkworks::LevelData& level) {
  DrawingArea area;
  area.supports = SupportPoints(level);
  area.tops = Tops(level);
  area.characters = level.ballsPosition;
  return area;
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

namespace {

Vector2 lerp(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

const Top& pickTop(Rng& rng, const DrawingArea& area) {
  return area.tops[static_cast<size_t>(rng.integer(0, static_cast<int>(area.tops.size()) - 1))];
}

// One end of a top, and which way is outwards from it.
Vector2 pickEnd(Rng& rng, const Top& top, float& outwards) {
  bool right = rng.uniform(0, 1) < 0.5f;
  outwards = (right ? top.right.x >= top.left.x : top.left.x > top.right.x) ? 1.0f : -1.0f;
  return right ? top.right : top.left;
}

// One stroke of a shape drawn from the level's tops and characters.
SketchStroke shapedStroke(Rng& rng, const DrawingArea& area, int startFrame) {
  enum Shape { Bridge, Wall, Stopper, Ramp, Slope, kShapes };
  auto shape = static_cast<Shape>(rng.integer(0, kShapes - 1));
  if (area.characters.empty() && shape == Slope) {
    shape = Bridge;
  }
  float outwards = 1;
  switch (shape) {
    case Bridge: {
      // From a top's edge, a little lifted, to a point on another top: it rests on both.
      const Top& from = pickTop(rng, area);
      const Top& to = pickTop(rng, area);
      Vector2 start = pickEnd(rng, from, outwards);
      Vector2 end = lerp(to.left, to.right, rng.uniform(0, 1));
      start = {start.x - outwards * rng.uniform(0, 0.3f), start.y + rng.uniform(0, 0.15f)};
      end.y += rng.uniform(0, 0.15f);
      return {SketchStroke::Kind::Line, startFrame, {clampTo(start, area), clampTo(end, area)}};
    }
    case Wall: {
      // Upright on a top, drawn from its foot up, most often near one of the top's ends.
      const Top& top = pickTop(rng, area);
      float along = rng.uniform(0, 1) < 0.5f ? rng.uniform(0, 1)
                                             : (rng.uniform(0, 1) < 0.5f ? rng.uniform(0, 0.15f)
                                                                         : rng.uniform(0.85f, 1));
      Vector2 foot = lerp(top.left, top.right, along);
      float height = rng.uniform(0.3f, 1.6f);
      return {SketchStroke::Kind::Line,
              startFrame,
              {clampTo(foot, area), clampTo({foot.x, foot.y + height}, area)}};
    }
    case Stopper: {
      // A short hook over a top's end, a belt's more often than not: what the top carries is
      // caught before it falls off.
      std::vector<const Top*> belts;
      for (const Top& top : area.tops) {
        if (top.belt) {
          belts.push_back(&top);
        }
      }
      const Top& top =
          !belts.empty() && rng.uniform(0, 1) < 0.6f
              ? *belts[static_cast<size_t>(rng.integer(0, static_cast<int>(belts.size()) - 1))]
              : pickTop(rng, area);
      Vector2 end = pickEnd(rng, top, outwards);
      float height = rng.uniform(0.25f, 0.9f);
      Vector2 foot{end.x + outwards * rng.uniform(-0.25f, 0.25f), end.y + rng.uniform(-0.2f, 0)};
      Vector2 over{foot.x - outwards * rng.uniform(0, 0.3f), foot.y + height};
      return {SketchStroke::Kind::Line, startFrame, {clampTo(over, area), clampTo(foot, area)}};
    }
    case Ramp: {
      // Leaving a ledge's edge outwards, level, falling or climbing.
      const Top& top = pickTop(rng, area);
      Vector2 edge = pickEnd(rng, top, outwards);
      float angle = rng.uniform(-1.1f, 0.5f);
      float length = rng.uniform(0.5f, kLongestStroke);
      Vector2 start{edge.x - outwards * rng.uniform(0, 0.4f), edge.y + rng.uniform(0, 0.8f)};
      Vector2 end{start.x + outwards * std::cos(angle) * length,
                  start.y + std::sin(angle) * length};
      return {SketchStroke::Kind::Line, startFrame, {clampTo(start, area), clampTo(end, area)}};
    }
    case Slope:
    case kShapes:
      break;
  }
  // Across the mouse's fall below it, tilted towards the cat, to catch it and send it on.
  Vector2 mouse = area.characters.front();
  Vector2 cat = area.characters.back();
  float towards = cat.x >= mouse.x ? 1.0f : -1.0f;
  Vector2 middle{mouse.x + rng.normal() * 0.6f,
                 rng.uniform(area.bottom, std::max(area.bottom, mouse.y - 0.5f))};
  float tilt = rng.uniform(-0.8f, 0.2f);
  float half = rng.uniform(0.5f, 1.6f);
  Vector2 start{middle.x - towards * std::cos(tilt) * half, middle.y - std::sin(tilt) * half};
  Vector2 end{middle.x + towards * std::cos(tilt) * half, middle.y + std::sin(tilt) * half};
  return {SketchStroke::Kind::Line, startFrame, {clampTo(start, area), clampTo(end, area)}};
}

}  // namespace

Sketch ShapedSketch(Rng& rng, const DrawingArea& area) {
  if (area.tops.empty()) {
    return RandomSketch(rng, area);
  }
  // From the first frame a finger may touch: some levels are lost in their first second.
  int startFrame = rng.integer(Simulator::kFirstFingerFrame, 40);
  Sketch sketch{{shapedStroke(rng, area, startFrame)}};
  if (rng.uniform(0, 1) < 0.3f) {
    // The second stroke once the first has fallen into place and things have moved.
    int firstEnds = DrawingFrames(ToSolution(sketch, 0)) + startFrame + 2;
    sketch.strokes.push_back(shapedStroke(rng, area, firstEnds + rng.integer(20, 150)));
  }
  return sketch;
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
