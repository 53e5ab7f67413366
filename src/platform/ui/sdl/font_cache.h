#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/ui/sdl/font_cache.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace platform::ui {

// The open SDL2_ttf fonts of the run, one per file and pixel size, opened on first use and kept
// for the rest of the run. nullptr (logged once) when the font cannot be opened.
TTF_Font* openFont(const std::filesystem::path& file, int pixelSize);

}  // namespace platform::ui
