/*
 * Checks the measuring and drawing of text with a real font: where lines break, how an overlong
 * word splits, and that labels and pictures agree with the measured size. The tests build a
 * TextLayout through one helper and compare measurements with each other, not with fixed pixel
 * counts, so they do not depend on the font's exact metrics.
 */
#include "platform/ui/sdl/text_rasterizer.h"

#include <gtest/gtest.h>

#include "../ui_fixture.h"
#include "platform/ui/label.h"

namespace platform::ui {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout layout(std::string text, int wrapWidth) {
    auto file = Font::regular().file();
    EXPECT_TRUE(file);
    return {.text = std::move(text),
            .fontFile = file.value_or(""),
            .pixelSize = 40,
            .wrapWidth = wrapWidth};
  }

  test::UiFixture fixture;  // the storage that finds the fonts
};

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesIntoLinesThatFit) {
  Vector2 one = measureText(layout("cat", 0));
  Vector2 wide = measureText(layout("cat and mouse meet", 0));
  Vector2 wrapped = measureText(layout("cat and mouse meet", 200));
  // A wrap width of 0 means no wrapping, so the sentence is as high as a single word.
  EXPECT_EQ(wide.y, one.y);
  EXPECT_LE(wrapped.x, 200);
  EXPECT_GT(wrapped.y, 2 * one.y);
  int mouseWidth = static_cast<int>(measureText(layout("mouse", 0)).x);
  // Just wide enough for "mouse", so the line breaks at the space and must measure the same as an
  // explicit newline.
  EXPECT_EQ(measureText(layout("cat\nmouse", 0)), measureText(layout("cat mouse", mouseWidth)));
}

TEST_F(TextLayoutTest, AWordTooLongForTheLineSplitsBetweenCharacters) {
  // Each of these letters is two bytes of UTF-8: a split inside one would draw a broken glyph.
  TextLayout tight = layout("ŽŽŽŽŽŽŽŽŽŽŽŽ", 120);
  Vector2 size = measureText(tight);
  EXPECT_LE(size.x, 120);
  EXPECT_GT(size.y, measureText(layout("Ž", 0)).y);
  platform::Image picture = rasterizeText(tight);
  // The picture must be exactly as large as measured, or text would be cut off or stretched.
  EXPECT_EQ(picture.width, static_cast<int>(size.x));
  EXPECT_EQ(picture.height, static_cast<int>(size.y));
}

TEST_F(TextLayoutTest, ALabelMeasuresItselfAtItsFontSize) {
  Label label("Hearts");
  label.setFontSize(40);
  EXPECT_EQ(label.preferredSize(), measureText(layout("Hearts", 0)));
  label.setFontSize(80);
  // Twice the font size need not give exactly twice the height, so 1.8 times is enough.
  EXPECT_GT(label.preferredSize().y, 1.8f * measureText(layout("Hearts", 0)).y);
}

}  // namespace
}  // namespace platform::ui
