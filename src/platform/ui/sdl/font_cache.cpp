#include "platform/ui/sdl/font_cache.h"

#include <map>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace platform::ui {
namespace {

// SDL2_ttf and its open fonts, closed when the program ends.
class Fonts {
 public:
  Fonts() : ready_(TTF_Init() == 0) {
    if (!ready_) {
      log::error(std::string("Text cannot be drawn: SDL2_ttf did not start: ") + TTF_GetError());
    }
  }
  ~Fonts() {
    for (const auto& [key, font] : open_) {
      if (font) {
        TTF_CloseFont(font);
      }
    }
    if (ready_) {
      TTF_Quit();
    }
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  TTF_Font* open(const std::filesystem::path& file, int pixelSize) {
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
    open_.emplace(std::move(key), font);
    return font;
  }

 private:
  bool ready_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace

TTF_Font* openFont(const std::filesystem::path& file, int pixelSize) {
  static Fonts fonts;
  return fonts.open(file, pixelSize);
}

}  // namespace platform::ui
