/*
 * Checks the UI icons at several pixel sizes: their shape, their sharing and their likeness to the
 * play scene's characters. One table of icon makers feeds the general test, so a new icon needs
 * only a row there. The second test compares the face icons with the character pictures pixel by
 * pixel.
 */
#include "scenes/art/icons.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "scenes/art/game_art.h"

namespace scenes::art {
namespace {

using platform::Sprite;

struct IconCase {
  std::string name;
  std::function<std::shared_ptr<const Sprite>(int)> make;
  bool tintable;  // drawn white, so that an image's colour shows as it is
};

std::vector<IconCase> iconCases() {
  return {{"heart", heart, false},         {"close cross", closeCross, true},
          {"menu bars", menuBars, true},   {"paw", paw, true},
          {"padlock", padlock, true},      {"cat face", catFace, false},
          {"mouse face", mouseFace, false}};
}

TEST(IconsTest, EveryIconIsSquareSolidInTheMiddleClearInTheCornersAndMadeOncePerSize) {
  platform::Engine engine;  // pictures are shared for an engine's run
  for (const IconCase& icon : iconCases()) {
    for (int size : {48, 64, 170}) {
      SCOPED_TRACE(icon.name + " " + std::to_string(size));
      auto sprite = icon.make(size);
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->width(), size);
      EXPECT_EQ(sprite->height(), size);
      // Shared pointers compare by address, so this asks for the same object and not merely an
      // equal picture. The next size up must be a different one.
      EXPECT_EQ(icon.make(size), sprite);
      EXPECT_NE(icon.make(size + 1), sprite);
      const platform::Image& image = sprite->image();
      platform::Color middle = image.pixel(size / 2, size / 2);
      EXPECT_FLOAT_EQ(middle.a, 1);
      if (icon.tintable) {
        EXPECT_EQ(middle, (platform::Color{1, 1, 1, 1}));
      }
      int last = size - 1;
      for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_FLOAT_EQ(image.pixel(x, y).a, 0) << x << ", " << y;
      }
    }
  }
}

// The UI shows the very characters of the play scene, not a drawing of its own.
TEST(IconsTest, TheFacesAreTheCharactersPicturesAtIconSize) {
  // The lambdas fix the mood, leaving each character a function of its diameter alone.
  const std::vector<std::pair<std::function<std::shared_ptr<const Sprite>(int)>,
                              std::function<std::shared_ptr<const Sprite>(float)>>>
      faces = {{catFace, [](float d) { return cat(d, Mood::Calm); }},
               {mouseFace, [](float d) { return mouse(d, Mood::Calm); }}};
  for (const auto& [face, character] : faces) {
    for (int size : {48, 80, 240}) {
      SCOPED_TRACE(size);
      // Icons are sized in pixels and characters in world units, at 100 pixels to the unit: an
      // icon of 48 matches a diameter of 0.48.
      EXPECT_TRUE(face(size)->image() == character(static_cast<float>(size) / 100)->image());
    }
  }
}

}  // namespace
}  // namespace scenes::art
