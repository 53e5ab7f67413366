#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "level/level_data.h"
#include "level/level_solution.h"
#include "platform/core/math.h"

namespace level_solver {

// The finger moves this far per frame along a stroke: a brisk, even drawing speed, the same as
// the designed solutions'.
constexpr float kStrokeStep = 0.1f;

// Random numbers that are the same on every machine and standard library: the engine's raw
// output is fixed by the standard, its distributions are not.
class Rng {
 public:
  // One stream per (seed, stream): a candidate's numbers do not depend on which worker or in
  // which order candidates are made.
  Rng(std::uint64_t seed, std::uint64_t stream);

  // Uniform in [low, high).
  float uniform(float low, float high);
  // Uniform in [low, high].
  int integer(int low, int high);
  // Roughly normal, mean 0 and deviation 1 (a sum of uniforms).
  float normal();

 private:
  std::mt19937_64 engine_;
};

// One stroke as the search thinks of it: a few control points the finger follows.
struct SketchStroke {
  enum class Kind { Tap, Line, Curve, Polyline };
  Kind kind = Kind::Line;
  int startFrame = 10;
  // Tap: the point. Line: both ends. Curve: start, bend, end (a quadratic curve pulled towards
  // the bend). Polyline: the corners in order.
  std::vector<platform::Vector2> controls;

  bool operator==(const SketchStroke&) const = default;
};

struct Sketch {
  std::vector<SketchStroke> strokes;

  bool operator==(const Sketch&) const = default;
};

// A solid's top face lifted by a line's clearance, from its left end to its right end.
struct Top {
  platform::Vector2 left;
  platform::Vector2 right;
  // A belt: what rides it is carried to one end, where a stopper or a bridge may be wanted.
  bool belt = false;
};

// Where strokes may go: the view of the play scene below its top bar and its buttons.
struct DrawingArea {
  float left = -2.75f;
  float right = 2.75f;
  float bottom = -4.9f;
  float top = 3.2f;
  // Points just above the level's solid tops. A drawn line falls, so the strokes that stay put
  // rest on solids: some sketches run from one of these to another.
  std::vector<platform::Vector2> supports;
  // The level's geometry the shaped sketches are drawn from: the tops of its solids and crates,
  // and where the mouse and the cat start.
  std::vector<Top> tops;
  std::vector<platform::Vector2> characters;
};

// The points above the tops of a level's solids (ledges, walls, blocks, ramps, belts), where a
// stroke resting on them may start or end.
std::vector<platform::Vector2> SupportPoints(const Inkworks::LevelData& level);

// The tops of a level's solids and crates.
std::vector<Top> Tops(const Inkworks::LevelData& level);

// The area of a level: the view, its support points, its tops and its characters.
DrawingArea AreaOf(const Inkworks::LevelData& level);

// A random sketch: a tap, a line, a curve, a polyline or two strokes, anywhere in the area, or a
// line or a bent line from one support point to another.
Sketch RandomSketch(Rng& rng, const DrawingArea& area);
// A sketch of a shape solutions often take, drawn from the level's geometry: a bridge from a
// top's edge to another top, a short wall standing on a top, a stopper at a top's or a belt's
// end, a ramp leaving a ledge's edge, a slope across the mouse's fall, or two of these, the
// second drawn once the first has settled. Plain random sketches where the level has no tops.
Sketch ShapedSketch(Rng& rng, const DrawingArea& area);
// `parent` with its control points moved by about `spread` world units, kept in the area, and
// now and then its timing changed.
Sketch Mutate(const Sketch& parent, Rng& rng, float spread, const DrawingArea& area);

// The finger's path: one point every kStrokeStep along each stroke, as the game replays it.
Inkworks::LevelSolution ToSolution(const Sketch& sketch, int level);

// The frames of drawing the sketch takes, which is the ink it asks for at 60 frames a second.
int DrawingFrames(const Inkworks::LevelSolution& solution);

}  // namespace level_solver
