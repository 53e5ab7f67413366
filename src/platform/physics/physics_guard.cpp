/*
 * Lets values within their limit through untouched and replaces others, logging one warning with
 * the old and new value. The vector form repairs each component on its own, so a good one survives
 * beside a bad one.
 */
#include "platform/physics/physics_guard.h"

#include <algorithm>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/log.h"

namespace platform {
namespace {

float clampedOr(float value, float limit, float fallback) {
  // NaN is tested first because std::clamp would return it unchanged; an infinity becomes the
  // limit with its sign.
  return std::isnan(value) ? fallback : std::clamp(value, -limit, limit);
}

void report(std::string_view what, const Entity& entity, const std::string& given,
            const std::string& used) {
  log::warning("Physics: the " + std::string(what) + " of '" + entity.name() + "' was " + given +
               ", beyond what a step can take; " + used + " is used instead.");
}

std::string text(Vector2 value) {
  return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

}  // namespace

float guardedForPhysics(float value, float limit, float fallback, std::string_view what,
                        const Entity& entity) {
  if (finiteWithin(value, limit)) {
    return value;
  }
  const float used = clampedOr(value, limit, fallback);
  report(what, entity, std::to_string(value), std::to_string(used));
  return used;
}

Vector2 guardedForPhysics(Vector2 value, float limit, Vector2 fallback, std::string_view what,
                          const Entity& entity) {
  if (finiteWithin(value, limit)) {
    return value;
  }
  // With limit 100 and fallback (2, 3), a given (NaN, 500) becomes (2, 100).
  const Vector2 used{clampedOr(value.x, limit, fallback.x), clampedOr(value.y, limit, fallback.y)};
  report(what, entity, text(value), text(used));
  return used;
}

}  // namespace platform
