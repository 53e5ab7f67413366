#pragma once

#include "platform/core/math.h"

namespace platform {

// How a renderer colours what it draws. Renderers that share one material change together:
// setting the shared material's colour recolours every line drawn with it.
struct Material {
  Color color{1, 1, 1, 1};
};

}  // namespace platform
