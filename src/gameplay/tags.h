#pragma once

#include <string_view>

// The tags, layers and entity names the game's rules look for, so a template and the rule that
// finds it cannot drift apart.
namespace Inkworks {

namespace tags {
// The cat and the mouse.
inline constexpr std::string_view kBall = "Ball";
// Level pieces the session holds still until the line is drawn; a dead one kills a character.
inline constexpr std::string_view kObstacle = "Obstacle";
// The bought hint's picture laid over the level.
inline constexpr std::string_view kHint = "Hint";
}  // namespace tags

namespace layers {
// The cat and the mouse share it, so that meeting wins.
inline constexpr std::string_view kCharacters = "Characters";
// Death zones, spikes and live wires: a character touching one dies.
inline constexpr std::string_view kDead = "Dead";
}  // namespace layers

namespace names {
// A drawn line: the entity that carries its body and renderer.
inline constexpr std::string_view kLine = "Line";
// One segment box of a drawn line, a child of the line.
inline constexpr std::string_view kCollider = "Collider";
}  // namespace names

}  // namespace Inkworks
