// The UI is drawn as one layer, composed once into a kept picture while it is drawn the same
// way: these check that the picture is kept, that every change makes it anew, and that what it
// draws is what drawing the UI piece by piece gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ui_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/sdl/graphics_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {

// A card with its soft shadow, a label and an icon on it, over a world sprite whose colour
// shows through wherever the UI is not opaque.
struct Card {
  explicit Card(test::UiFixture& fixture) {
    Entity& cameraEntity = fixture.world().createEntity("Main Camera");
    cameraEntity.setTag(kMainCameraTag);
    cameraEntity.addComponent<Camera>().setBackgroundColor({0.2f, 0.5f, 0.3f, 1});
    platform::Image stripes(8, 8, {0.9f, 0.1f, 0.1f, 1});
    for (int x = 0; x < 8; x += 2) {
      stripes.setPixel(x, 3, {0.1f, 0.1f, 0.9f, 1});
    }
    ground = &fixture.world().createEntity("Ground");
    ground->addComponent<SpriteRenderer>(Sprite::fromImage(std::move(stripes), 2));
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    panel = &createPanel(canvas, "Card", RectDef::pinned({0.5f, 0.5f}, {}, {700, 420}));
    label = &createLabel(*panel, "Title", RectDef::fromTop(0, 90, {600, 100}),
                         {.text = "Level 3", .size = 64});
    icon = &createImage(*panel, "Icon", RectDef::pinned({0.5f, 0}, {0, 90}, {120, 120}),
                        Sprite::fromImage(platform::Image(6, 6, {1, 0.8f, 0.1f, 0.7f})));
  }

  Entity* ground = nullptr;
  Entity* panel = nullptr;
  Label* label = nullptr;
  Image* icon = nullptr;
};

uint64_t compositions(test::UiFixture& fixture) {
  return fixture.renderer().device().layerCompositions();
}

constexpr Vector3 kGroundMoved{0.3f, 0.2f, 0};

TEST(UiLayerTest, AStillUiIsComposedOnceAndDrawsAsPieceByPiece) {
  platform::Image overMoved;
  {
    test::UiFixture fixture;
    Card card(fixture);
    const platform::Image pieceByPiece = fixture.frame();
    const uint64_t before = compositions(fixture);
    const platform::Image composed = fixture.frame();
    EXPECT_EQ(compositions(fixture), before + 1);
    const platform::Image kept = fixture.frame();
    EXPECT_EQ(compositions(fixture), before + 1)
        << "the picture of a UI that stayed the same is kept";
    EXPECT_TRUE(composed.pixels == pieceByPiece.pixels);
    EXPECT_TRUE(kept.pixels == pieceByPiece.pixels);

    // The world under it moves: the kept picture lies over the new world as the pieces would.
    card.ground->transform().setPosition(kGroundMoved);
    overMoved = fixture.frame();
    EXPECT_EQ(compositions(fixture), before + 1);
  }
  test::UiFixture fresh;  // one engine at a time
  Card moved(fresh);
  moved.ground->transform().setPosition(kGroundMoved);
  EXPECT_TRUE(overMoved.pixels == fresh.frame().pixels);
}

// After each change the frame shows it (a kept picture would not) and, once the UI holds still
// again, the new picture draws just as the pieces did.
TEST(UiLayerTest, EveryChangeToWhatTheUiDrawsMakesItsPictureAnew) {
  struct Change {
    std::string what;
    std::function<void(Card&)> apply;
  };
  const std::vector<Change> changes = {
      {"a label's text", [](Card& c) { c.label->setText("Level 4"); }},
      {"a label's colour",
       [](Card& c) {
         c.label->setColor({0.9f, 0.2f, 0.2f, 1});
       }},
      {"an image's colour",
       [](Card& c) {
         c.icon->setColor({0.2f, 0.2f, 1, 1});
       }},
      {"an image's alpha",
       [](Card& c) {
         c.icon->setColor({1, 1, 1, 0.3f});
       }},
      {"a panel's size",
       [](Card& c) {
         c.panel->getComponent<RectTransform>()->setSizeDelta({640, 400});
       }},
      {"a panel's place",
       [](Card& c) {
         c.panel->getComponent<RectTransform>()->setAnchoredPosition({30, -50});
       }},
      {"an image's sprite",
       [](Card& c) {
         c.icon->setSprite(Sprite::fromImage(platform::Image(4, 4, {0, 1, 0, 1})));
       }},
      {"a child added",
       [](Card& c) {
         createImage(*c.panel, "Badge", RectDef::pinned({1, 1}, {-60, -60}, {80, 80}), nullptr,
                     {0.1f, 0.1f, 0.1f, 1});
       }},
      {"a child disabled", [](Card& c) { c.icon->setEnabled(false); }},
      {"a child's element made inactive", [](Card& c) { c.label->entity().setActive(false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    test::UiFixture fixture;
    Card card(fixture);
    fixture.frame();
    const platform::Image before = fixture.frame();
    const uint64_t composed = compositions(fixture);
    change.apply(card);
    const platform::Image changed = fixture.frame();
    EXPECT_FALSE(changed.pixels == before.pixels) << "the change shows at once";
    const platform::Image recomposed = fixture.frame();
    EXPECT_EQ(compositions(fixture), composed + 1);
    EXPECT_TRUE(recomposed.pixels == changed.pixels);
  }
}

}  // namespace
}  // namespace platform::ui
