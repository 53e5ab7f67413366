/*
 * Combines a graphic's colour, look tint and inherited opacity by plain multiplication.
 */
#include "platform/ui/graphic.h"

namespace platform::ui {

Color Graphic::tintFor(float alpha) const {
  return {color_.r * lookTint_.r, color_.g * lookTint_.g, color_.b * lookTint_.b,
          color_.a * lookTint_.a * alpha};
}

}  // namespace platform::ui
