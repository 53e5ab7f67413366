#pragma once

#include <algorithm>
#include <climits>

namespace Inkworks {

// Balances and scores add numbers that callers do not check; at the ends of the int range
// they stop there instead of overflowing.
inline int ClampedSum(int value, long long amount) {
  return static_cast<int>(std::clamp<long long>(value + amount, INT_MIN, INT_MAX));
}

}  // namespace Inkworks
