#pragma once

#include <memory>

#include "platform/ui/nine_slice.h"

namespace scenes::art {

// A white rounded ring `thickness` pixels wide whose outer corners have `radius`, hollow inside,
// to lay around an interface item the tutorial talks about; an image's colour tints it.
std::shared_ptr<const platform::ui::NineSlice> highlightRing(int radius, int thickness);

}  // namespace scenes::art
