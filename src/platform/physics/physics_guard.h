#pragma once

#include <cmath>
#include <string_view>

#include "platform/core/input_bounds.h"
#include "platform/core/math.h"

namespace platform {

class Entity;

// Box2D asserts on a number that is not finite, and far from the origin its floats lose the
// precision a step needs. Every pose, speed and force headed there passes through these.

inline bool finiteWithin(float value, float limit) {
  return std::abs(value) <= limit;  // false for NaN too
}
inline bool finiteWithin(Vector2 value, float limit) {
  return finiteWithin(value.x, limit) && finiteWithin(value.y, limit);
}

// `value` with each component clamped to [-limit, limit]; NaN components take `fallback`'s.
// When anything had to change, one log line names `what` and the entity it belongs to.
float guardedForPhysics(float value, float limit, float fallback, std::string_view what,
                        const Entity& entity);
Vector2 guardedForPhysics(Vector2 value, float limit, Vector2 fallback, std::string_view what,
                          const Entity& entity);

}  // namespace platform
