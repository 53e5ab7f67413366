#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/ui/sdl/font_cache.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace platform::ui {

// SDL2_ttf and the fonts opened with it, one per file and pixel size, opened on first use and
// closed together when the cache goes. The running engine keeps one for the run (runFonts());
// without an engine a caller keeps its own for as long as it uses the fonts.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr (logged once per file and size) when the font cannot be opened.
  TTF_Font* open(const std::filesystem::path& file, int pixelSize);

 private:
  bool ready_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

// The running engine's fonts; nullptr when no engine runs.
FontCache* runFonts();

}  // namespace platform::ui
