#pragma once

#include <cstddef>
#include <cstdint>

// How far a number read from a file or the command line may go. Every shipped level sits far
// inside these (positions within 5 units, scales within 1.8, conveyors at 150 degrees a second),
// while at these bounds the physics stays exact and a picture stays a few screens in size.
namespace platform::bounds {

// Level records and stored solutions, in world units: the reference screen is 5.4 x 9.6 units,
// so this is about ten screens each way.
inline constexpr double kMaxWorldCoordinate = 100;
// The size of a scale (negative mirrors): 0 is refused, and beyond this an obstacle's picture
// alone is larger than any window.
inline constexpr double kMaxScale = 10;
// Rotation quaternions are unit ones; the slack is for rounding in the file.
inline constexpr double kMaxQuaternionComponent = 1.001;
// Degrees per second, ten turns a second.
inline constexpr double kMaxTurnSpeed = 3600;

// Scripted pointer positions are reference screen pixels (1080 x 1920, bottom-left origin):
// a whole screen past each edge is allowed, as a finger may be dragged off the glass.
inline constexpr double kReferenceWidth = 1080;
inline constexpr double kReferenceHeight = 1920;
inline constexpr double kReferenceMarginX = kReferenceWidth;
inline constexpr double kReferenceMarginY = kReferenceHeight;
// Frame numbers in scripts and stored solutions: a day of play at 60 frames a second.
inline constexpr uint64_t kMaxScriptFrame = 60ull * 60 * 60 * 24;
// Points of one stored stroke: a stroke ends when the ink runs out, long before this.
inline constexpr size_t kMaxStrokePoints = 100'000;

// Items of one list in a level record (obstacles, characters): a level holds a dozen or so, and
// every item is a body and a picture in play.
inline constexpr size_t kMaxLevelListItems = 128;
// Nothing the game stores nests deeper than a handful of levels.
inline constexpr int kMaxJsonDepth = 64;
// Level files, stored solutions and input scripts are read whole; beyond this they are refused.
inline constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
// Either side of a window or a headless picture, in pixels.
inline constexpr int kMaxWindowSide = 8192;

// Values computed in play that reach the physics library: past these floats lose the precision
// a step needs, and Box2D asserts on anything non-finite.
inline constexpr float kMaxPhysicsCoordinate = 1e6f;
inline constexpr float kMaxPhysicsSpeed = 1e5f;  // units or degrees per second
inline constexpr float kMaxPhysicsForce = 1e9f;  // mass x units per second squared
// A sprite or mesh reaching further than this many times the target's longer side is skipped:
// the renderer's scaled copy allocates by the drawn size.
inline constexpr float kMaxDrawInTargets = 4;

}  // namespace platform::bounds
