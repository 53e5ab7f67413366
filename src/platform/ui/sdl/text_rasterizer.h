#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/ui/sdl/text_rasterizer.h: only src/platform may include backend headers"
#endif

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

// The text as white glyphs with their coverage in alpha, as wide as its widest line: a label
// tints it with its colour. Empty for empty text, or for a font that cannot be opened (logged
// once per file and size).
platform::Image rasterizeText(const TextLayout& layout);

// The pixels rasterizeText would give, without drawing them.
Vector2 measureText(const TextLayout& layout);

}  // namespace platform::ui
