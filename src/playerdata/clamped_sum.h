#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace Inkworks {

// Balances and scores add numbers that callers do not check; at the ends of the int range
// they stop there instead of overflowing.
inline int ClampedSum(int value, long long amount) {
  return static_cast<int>(std::clamp<long long>(value + amount, INT_MIN, INT_MAX));
}

// Rounds to the nearest int, halves to the even neighbour, stopping at the ends of the int
// range; NaN gives 0. A score from a hand-edited ink tank must not wrap to INT_MIN.
inline int ClampedRound(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

}  // namespace Inkworks
