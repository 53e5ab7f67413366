/*
 * Starts SDL2_ttf and lends out the fonts opened with it. open() fills a map keyed by path and
 * pixel size, and the destructor closes those fonts before it stops the library they depend on.
 * Callers get borrowed pointers and must not close them.
 */
#include "platform/ui/sdl/font_cache.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform::ui {

FontCache::FontCache() : ready_(TTF_Init() == 0) {
  if (!ready_) {
    log::error(std::string("Text cannot be drawn: SDL2_ttf did not start: ") + TTF_GetError());
  }
}

FontCache::~FontCache() {
  for (const auto& [key, font] : open_) {
    if (font) {
      TTF_CloseFont(font);
    }
  }
  if (ready_) {
    TTF_Quit();
  }
}

TTF_Font* FontCache::open(const std::filesystem::path& file, int pixelSize) {
  if (!ready_) {
    return nullptr;
  }
  auto key = std::make_pair(file.string(), pixelSize);
  auto found = open_.find(key);
  if (found != open_.end()) {
    return found->second;
  }
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!font) {
    log::error("Cannot open the font " + key.first + ": " + TTF_GetError());
  } else {
    // Light hinting keeps the glyphs' shapes at small sizes.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // A failed open is kept too, as a null pointer, so the lookup above answers later calls without
  // another try.
  open_.emplace(std::move(key), font);
  return font;
}

FontCache* runFonts() {
  return Engine::exists() ? &Engine::current().services().get<FontCache>() : nullptr;
}

}  // namespace platform::ui
