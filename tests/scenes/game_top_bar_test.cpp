#include "scenes/game_top_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/ui/ui_fixture.h"
#include "platform/core/entity.h"
#include "platform/ui/graphic.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "scenes/art/palette.h"

namespace scenes {
namespace {

// The bar sets the game's theme itself, so the play scene's UI matches its pictures whichever
// scene the run opened first.
TEST(GameTopBarTest, TheInkBarIsDrawnInTheGamesColours) {
  platform::test::UiFixture fixture;
  auto& ink = fixture.world().createEntity("Session").addComponent<Qoz_ColorPicker_GameScene>();
  AddInkBar(fixture.world(), ink);
  platform::Entity* bar = fixture.world().find("GameUI");
  ASSERT_NE(bar, nullptr);
  const std::vector<std::pair<std::string, platform::Color>> parts = {
      {"TopBar/Shadow", art::kShadow},
      {"TopBar/Face", art::kCard},
      {"TopBar/InkNumber", art::kInk},
      {"TopBar/InkMeter/Track", art::kSand},
      {"TopBar/InkMeter/Fill", art::kSky}};
  for (const auto& [path, colour] : parts) {
    SCOPED_TRACE(path);
    platform::Transform* found = bar->transform().find(path);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->entity().getComponent<platform::ui::Graphic>()->color(), colour);
  }
}

}  // namespace
}  // namespace scenes
