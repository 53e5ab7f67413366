#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

// Where text sits in its label's rectangle; each line also aligns horizontally this way.
enum class TextAlign {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// UTF-8 text in one font, size (canvas units: pixels of the reference screen) and colour,
// aligned in its rectangle and, when wrapping, broken into lines that fit its width. Text that
// does not fit spills over the rectangle's edges. It is rasterized at the screen's own scale and
// again only when the text, its font, its size or the screen scale change. Presses pass through
// a label unless raycastTarget is switched on.
class Label : public Graphic {
 public:
  Label() : Graphic(false) {}
  explicit Label(std::string text) : Graphic(false), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  TextAlign alignment() const { return alignment_; }
  void setAlignment(TextAlign alignment) { alignment_ = alignment; }
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }

  // A copy of the text drawn under it, `offset` canvas units away, in `color`.
  void setShadow(Color color, Vector2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
  }

  // The canvas units the text takes, wrapped to `wrapWidth` when that is above 0.
  Vector2 preferredSize(float wrapWidth = 0) const;

 private:
  void draw(Painter& painter, const DrawArea& area) override;
  TextLayout layoutFor(float pixelsPerUnit, float wrapWidth) const;
  const std::filesystem::path& fontFile() const;

  std::string text_;
  Font font_ = Font::regular();
  float fontSize_ = 40;
  TextAlign alignment_ = TextAlign::MiddleCenter;
  bool wrap_ = false;
  Color shadowColor_{0, 0, 0, 0};
  Vector2 shadowOffset_;

  // The font's file, looked up again only when the font changes.
  mutable std::optional<Font> fontLookedUp_;
  mutable std::filesystem::path fontFile_;
  // The last rasterized text and what it was made from.
  std::optional<TextLayout> rasterized_;
  std::shared_ptr<const Sprite> sprite_;
};

// The canvas units `text` takes in `font` at `size`, wrapped to `wrapWidth` when that is above
// 0: for laying out around text before any label draws it.
Vector2 textSize(const std::string& text, const Font& font, float size, float wrapWidth = 0);

}  // namespace platform::ui
