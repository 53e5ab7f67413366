/*
 * Checks which colours the UI factory and the alert give their parts, and how long a theme stays
 * set. Two tests set a theme whose colours all differ, build controls, then look parts up by path
 * and compare the colour of their Graphic. The theme is shared state reached through setTheme and
 * theme(), so a fixture, which holds the engine, is created before a theme is set, and the theme
 * is set before anything is built.
 */
#include "platform/ui/style/theme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/alerts.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Every colour different, so a part drawn in the wrong one shows.
Theme distinctTheme() {
  return {.panel = {0.9f, 0.1f, 0.1f, 1},
          .text = {0.1f, 0.9f, 0.1f, 1},
          .quietText = {0.1f, 0.1f, 0.9f, 1},
          .button = {0.9f, 0.9f, 0.1f, 1},
          .secondButton = {0.1f, 0.9f, 0.9f, 1},
          .buttonText = {0.9f, 0.1f, 0.9f, 1},
          .meterFill = {0.5f, 0.2f, 0.1f, 1},
          .track = {0.1f, 0.5f, 0.2f, 1},
          .shadow = {0.2f, 0.1f, 0.5f, 0.3f},
          .scrim = {0.3f, 0.3f, 0.3f, 0.6f}};
}

struct Part {
  std::string path;  // below the root named in the test
  Color expected;
};

// Looks each part up by its path from the root, so the entity names are part of what is checked. A
// failed ASSERT returns from this helper alone: the parts after it go unchecked, but the calling
// test carries on.
void expectColours(Entity& root, const std::vector<Part>& parts) {
  for (const Part& part : parts) {
    SCOPED_TRACE(part.path);
    Transform* found = root.transform().find(part.path);
    ASSERT_NE(found, nullptr);
    const Graphic* graphic = found->entity().getComponent<Graphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->color(), part.expected);
  }
}

TEST(UiThemeTest, TheFactoryBuildsInTheThemeUnlessADefinitionSaysOtherwise) {
  test::UiFixture fixture;
  const Theme theme = distinctTheme();
  setTheme(theme);
  constexpr Color kOwn{0.25f, 0.5f, 0.75f, 1};
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  Entity& panel = createPanel(canvas, "Panel", {});
  createLabel(panel, "Label", {}, {.text = "Hello"});
  // The icon gives the button a second child; it is expected in buttonText, the same colour as the
  // caption.
  createButton(panel, "Button", {},
               {.text = "Go", .icon = Sprite::fromImage(platform::Image(4, 4))});
  createButton(panel, "Own", {}, {.text = "Mine", .color = kOwn});
  createSlider(panel, "Meter", {}, {.interactable = false});
  expectColours(canvas, {{"Panel/Shadow", theme.shadow},
                         {"Panel/Face", theme.panel},
                         {"Panel/Label", theme.text},
                         {"Panel/Button", theme.button},
                         {"Panel/Button/Text", theme.buttonText},
                         {"Panel/Button/Icon", theme.buttonText},
                         {"Panel/Own", kOwn},
                         {"Panel/Meter/Track", theme.track},
                         {"Panel/Meter/Fill", theme.meterFill}});
}

TEST(UiThemeTest, AnAlertIsDrawnInTheTheme) {
  test::UiFixture fixture;
  const Theme theme = distinctTheme();
  setTheme(theme);
  kit::showAlert("Exit Game", "Are you sure?", "Yes", "No");
  Entity* alert = fixture.world().find("Alert");
  ASSERT_NE(alert, nullptr);
  expectColours(*alert, {{"Scrim", theme.scrim},
                         {"Card/Face", theme.panel},
                         {"Card/Title", theme.text},
                         {"Card/Message", theme.quietText},
                         {"Card/Button0", theme.button},
                         {"Card/Button1", theme.secondButton}});
}

// The theme belongs to the running engine: a run starts from the defaults whatever the last
// one set, and a scene load keeps it.
TEST(UiThemeTest, AThemeLastsForItsEngineOnly) {
  // Takes the defaults from the type itself, so the checks hold no copy of their values and stay
  // valid when those change.
  const Theme defaults;
  const Theme theme = distinctTheme();
  {
    // The inner scope destroys this engine before the next fixture is built, so the last check
    // reads the theme of a fresh engine.
    test::UiFixture fixture;
    EXPECT_EQ(platform::ui::theme().panel, defaults.panel);
    setTheme(theme);
    fixture.engine().registerScene("Empty", [](World&) {});
    ASSERT_TRUE(fixture.engine().loadSceneNow("Empty"));
    EXPECT_EQ(platform::ui::theme().panel, theme.panel);
  }
  test::UiFixture next;
  EXPECT_EQ(platform::ui::theme().panel, defaults.panel);
}

}  // namespace
}  // namespace platform::ui
