#include "platform/ui/ease.h"

#include "platform/core/math.h"

namespace platform::ui {
namespace {
// The usual overshoot of a back ease, about a tenth of the way.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float ease(Ease kind, float t) {
  t = clamp01(t);
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
  }
  return t;
}

}  // namespace platform::ui
