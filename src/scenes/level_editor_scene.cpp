/*
 * Builds the level editor's scene: the piece templates, a switched-off session, the LevelEditor
 * itself and its tool bar, palette and panels. Buttons call the editor's methods directly, and
 * EditorPanels reads the editor's state on each update and writes it to the labels and panels, so
 * the editor needs to know nothing of the UI. The same templates serve the palette and the
 * sessions made for play-testing. The palette must be filled before the UI is built, and the start
 * level must be set before the scene is.
 */
#include "scenes/level_editor_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "gameplay/ball_controller.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "level/editor/level_editor.h"
#include "level/obstacle_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/label.h"
#include "scenes/art/game_art.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/game_templates.h"
#include "scenes/run_long_managers.h"

namespace scenes {

namespace ui = platform::ui;
using Inkworks::editor::LevelEditor;
using platform::Entity;
using ui::RectDef;

namespace {

constexpr int kBackgroundSortingOrder = -100;
constexpr int kHintSortingOrder = 30;
constexpr float kInset = 24;
// Two rows with three gaps of 12 make 2 * 104 + 36 = 244, the height given to the tool bar.
constexpr float kRowHeight = 104;
// Two rows hold every piece, so the palette leaves the lower part of the level in view.
constexpr float kPaletteCell = 110;
// Nine cells of 110 after a left margin of 20 end at 1010, inside the bar's width of 1032. A tenth
// column would not fit.
constexpr int kPaletteColumns = 9;

// The level to open with, chosen on the command line for this run.
struct StartLevel {
  // Zero means that no level was chosen, and the editor then opens on a new one.
  int level = 0;
};

// The hint's stand-in until the level has its picture: a frame round the whole view, so the
// designer sees where the picture will lie.
std::shared_ptr<const platform::Sprite> HintStandIn() {
  constexpr int kWidth = 562;
  constexpr int kHeight = 1000;
  constexpr int kRim = 8;
  platform::Image frame(kWidth, kHeight);
  platform::Color rim = art::kSky;
  rim.a = 0.8f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // True for the outer 8 pixels on each side; the inside is left untouched, so the level shows
      // through.
      bool edge = x < kRim || y < kRim || x >= kWidth - kRim || y >= kHeight - kRim;
      // Cuts the rim into diagonal stripes 24 wide. A sum x + y of 0 to 23 is drawn, 24 to 47 is a
      // gap, 48 to 71 is drawn again.
      bool dash = ((x + y) / 24) % 2 == 0;
      if (edge && dash) {
        frame.setPixel(x, y, rim);
      }
    }
  }
  return platform::Sprite::fromImage(std::move(frame));
}

platform::EntityTemplate& MakeEditorHint(platform::World& world) {
  auto standIn = HintStandIn();
  return world.createTemplate("Hint", [standIn](Entity& hint) {
    hint.setTag(Inkworks::tags::kHint);
    hint.addComponent<platform::SpriteRenderer>(standIn).setSortingOrder(kHintSortingOrder);
  });
}

// What a session needs, gathered so that the scene's own session and the later play-test sessions
// are made from the same pieces. It holds references and lists of them, so a copy is cheap.
struct Templates {
  TemplateList characters;
  platform::Ref<Inkworks::ObstacleManager> obstacles;
  platform::Ref<platform::EntityTemplate> hint;
  platform::Ref<platform::EntityTemplate> explores;
  platform::Ref<platform::EntityTemplate> winning;
};

// Creates a session in the given world, which may be a different one from the editor's. Each call
// makes its own line material, so sessions do not share changes to it.
Inkworks::GameManager& MakeSession(platform::World& world, const Templates& templates) {
  auto& manager = world.createEntity("GameManager").addComponent<Inkworks::GameManager>();
  manager.mode = Inkworks::Mode::LevelEditorMode;
  manager.obstacleManager = templates.obstacles;
  manager.theBallsPrefab = templates.characters;
  manager.hintPrefab = templates.hint;
  manager.explores = templates.explores;
  manager.winning = templates.winning;
  manager.lineColor = art::kDefaultInk;
  manager.lineMaterial = std::make_shared<platform::Material>();
  return manager;
}

// Takes the icon for a palette cell from the template's prototype, using the first sprite renderer
// found on it or its children. A piece without one gives null, and its cell then shows only the
// name.
std::shared_ptr<const platform::Sprite> PictureOf(const platform::EntityTemplate& piece) {
  auto* sprite = piece.prototype().getComponentInChildren<platform::SpriteRenderer>(true);
  return sprite != nullptr ? sprite->sprite() : nullptr;
}

// Makes a tool button that calls one method of the editor. The method's parameters and the given
// arguments are deduced apart, so an argument may be of a type that converts. The arguments are
// stored with the binding: "Lower" passes -1, so each press calls StepLevelNumber(-1).
template <class... Params, class... Args>
ui::Button& Tool(Entity& parent, std::string name, const RectDef& rect, std::string text,
                 LevelEditor& editor, void (LevelEditor::*operation)(Params...), Args&&... args) {
  ui::Button& button =
      ui::createButton(parent, std::move(name), rect, {.text = std::move(text), .textSize = 30});
  button.onClick().bind(editor, operation, std::forward<Args>(args)...);
  return button;
}

// The tool bar's cells: `column` of `columns` across the bar, in `row` from the top.
RectDef Cell(int row, int column, int columns, float width) {
  // There is a gap before each column and one after the last, hence columns + 1. For six columns
  // in 1032 a cell is (1032 - 84) / 6 = 158 wide and column 1 starts at 182. Row 1 starts 12 + 116
  // = 128 below the top.
  const float gap = 12;
  float cellWidth = (width - gap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
  return RectDef::pinned({0, 1},
                         {gap + (cellWidth + gap) * static_cast<float>(column),
                          -gap - (kRowHeight + gap) * static_cast<float>(row)},
                         {cellWidth, kRowHeight});
}

// Keeps the labels and panels in step with the editor.
class EditorPanels : public platform::Component {
 public:
  // Set by AddEditorUi with the other references below. This is the one that update() checks; the
  // rest have to be set before the first update.
  platform::Ref<LevelEditor> editor;
  platform::Ref<ui::Label> level;
  platform::Ref<ui::Label> status;
  platform::Ref<ui::Label> playLabel;
  // The whole panels that update() switches on and off, as opposed to the labels whose text it
  // rewrites.
  platform::Ref<Entity> help;
  platform::Ref<Entity> editing;
  platform::Ref<Entity> palette;
  platform::Ref<ui::Label> testingNote;
  platform::Ref<Entity> belt;
  platform::Ref<ui::Label> beltLabel;

 private:
  // Reads everything afresh each time, so undo, loading or a shortcut key needs no call to the UI
  // to be shown.
  void update() override {
    // Without an editor there is no state to show, so the panels are left as they are.
    if (!editor) {
      return;
    }
    level->setText("Level " + std::to_string(editor->levelNumber()));
    status->setText(editor->status());
    // The button names what a press will do, not the present state: "Edit" while testing, "Play"
    // otherwise.
    playLabel->setText(editor->testing() ? "Edit" : "Play");
    // Help that was open is only hidden during a test and comes back afterwards, because the
    // editor's own flag is not changed.
    help->setActive(editor->helpShown() && !editor->testing());
    // Hides the editing tools but not the bar they sit on, which still has to show the Play button
    // and the testing note.
    editing->setActive(!editor->testing());
    palette->setActive(!editor->testing());
    testingNote->entity().setActive(editor->testing());
    testingNote->setText("Play-testing level " + std::to_string(editor->levelNumber()) +
                         "\nDraw as the player does; Edit goes back.");
    // Null both when nothing is picked and when the picked piece is not a conveyor; either way the
    // belt panel is hidden.
    auto* conveyor = editor->selected() != nullptr
                         ? editor->selected()->getComponent<Inkworks::ConveyorController>()
                         : nullptr;
    belt->setActive(conveyor != nullptr && !editor->testing());
    if (conveyor != nullptr) {
      // Direction and whole-number speed, such as "Right 90". The cast drops any fraction, so 37.5
      // is shown as 37.
      beltLabel->setText(std::string(conveyor->rotateDirection == Inkworks::RotateDirection::Right
                                         ? "Right"
                                         : "Left") +
                         " " + std::to_string(static_cast<int>(conveyor->rotateSpeed)));
    }
  }
};

// Lines are broken by hand to fit the panel, whose label has wrapping turned off. The space after
// the hex escapes has to stay: an escape takes in any hex digit that follows it directly.
constexpr const char* kHelpText =
    "Click a piece to pick it, drag to move\n"
    "Orange handle turns, blue one scales\n"
    "Shift: snap to grid and 15\xC2\xB0 steps\n"
    "Ctrl+S save    Delete remove\n"
    "Ctrl+Z undo    Ctrl+Y redo\n"
    "Arrows nudge (Shift: a grid step)\n"
    "H or ? shows and hides this panel\n"
    "Play: draw as the player does; the\n"
    "strokes are saved as the solution";

// Reads the editor's palette once to make the cells, so pieces added to it later get no button.
void AddEditorUi(platform::World& world, LevelEditor& editor) {
  ui::setTheme(art::kUiTheme);
  Entity& canvas = ui::createCanvas(world, "EditorUI");
  auto& panels = canvas.addComponent<EditorPanels>();
  panels.editor = editor;

  // 1080 - 2 * 24 = 1032, shared by the tool bar, the palette and the status line.
  const float barWidth = 1080 - 2 * kInset;
  Entity& bar = ui::createPanel(
      canvas, "ToolBar", RectDef::pinned({0.5f, 1}, {0, -kInset}, {barWidth, 2 * kRowHeight + 36}));
  // An empty layer over the bar that holds the editing tools, so that one switch hides them all
  // during a test.
  Entity& editing = ui::createElement(bar, "Editing", RectDef::filling());
  panels.editing = editing;
  Tool(editing, "Load", Cell(0, 0, 6, barWidth), "Load", editor, &LevelEditor::Load);
  Tool(editing, "Clear", Cell(0, 1, 6, barWidth), "Clear", editor, &LevelEditor::Clear);
  Tool(editing, "Save", Cell(0, 2, 6, barWidth), "Save", editor, &LevelEditor::Save);
  Tool(editing, "Overwrite", Cell(0, 3, 6, barWidth), "Overwrite", editor, &LevelEditor::Overwrite);
  Tool(editing, "Thumbnail", Cell(0, 4, 6, barWidth), "Thumb", editor, &LevelEditor::Thumbnail);
  Tool(editing, "Help", Cell(0, 5, 6, barWidth), "?", editor, &LevelEditor::ToggleHelp);

  Tool(editing, "Lower", Cell(1, 0, 9, barWidth), "-", editor, &LevelEditor::StepLevelNumber, -1);
  Entity& number = ui::createPanel(editing, "Number",
                                   [&] {
                                     // Joins cells 1 and 2 of the row into one: from the left edge
                                     // of the first to the right edge of the second, the gap
                                     // between them included.
                                     RectDef left = Cell(1, 1, 9, barWidth);
                                     RectDef right = Cell(1, 2, 9, barWidth);
                                     left.size.x =
                                         right.position.x + right.size.x - left.position.x;
                                     return left;
                                   }(),
                                   {.color = art::kSand, .radius = 24, .shadow = false});
  panels.level = ui::createLabel(number, "Text", RectDef::filling(6),
                                 {.text = "Level", .size = 42, .font = ui::Font::bold()});
  Tool(editing, "Higher", Cell(1, 3, 9, barWidth), "+", editor, &LevelEditor::StepLevelNumber, 1);
  Tool(editing, "Undo", Cell(1, 4, 9, barWidth), "Undo", editor, &LevelEditor::Undo);
  Tool(editing, "Redo", Cell(1, 5, 9, barWidth), "Redo", editor, &LevelEditor::Redo);
  Tool(editing, "Delete", Cell(1, 6, 9, barWidth), "Del", editor, &LevelEditor::DeleteSelected);
  Tool(editing, "HintPlace", Cell(1, 7, 9, barWidth), "Hint", editor, &LevelEditor::SelectHint);
  // A child of the bar and not of the editing layer, or it would vanish with the tools and leave
  // no button to end the test.
  ui::Button& play = ui::createButton(bar, "Play", Cell(1, 8, 9, barWidth),
                                      {.text = "Play", .color = art::kMint, .textSize = 30});
  play.onClick().bind(editor, &LevelEditor::TogglePlayTest);
  // Lies over the place of the editing tools, which are hidden while it shows. It ends at 840,
  // before the Play button's left edge at about 919.
  panels.testingNote = ui::createLabel(
      bar, "TestingNote", RectDef::pinned({0, 0.5f}, {40, 0}, {800, 200}),
      {.text = "", .size = 34, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleLeft});
  // The button's caption is its child "Text"; it is kept so that update() can change the word.
  panels.playLabel = play.entity().transform().find("Text")->entity().getComponent<ui::Label>();

  // The palette along the bottom.
  const int rows =
      static_cast<int>((editor.palette.size() + kPaletteColumns - 1) / kPaletteColumns);
  // Two rows give 2 * 118 + 24 = 260. The status line and the belt panel are placed from this
  // height, so they move up when the palette grows.
  const float paletteHeight = static_cast<float>(rows) * (kPaletteCell + 8) + 24;
  Entity& palette = ui::createPanel(
      canvas, "Palette", RectDef::pinned({0.5f, 0}, {0, kInset}, {barWidth, paletteHeight}));
  panels.palette = palette;
  for (size_t i = 0; i < editor.palette.size(); ++i) {
    const platform::EntityTemplate& piece = *editor.palette[i];
    const int column = static_cast<int>(i) % kPaletteColumns;
    const int row = static_cast<int>(i) / kPaletteColumns;
    float x = 20 + static_cast<float>(column) * kPaletteCell;
    float y = -16 - static_cast<float>(row) * (kPaletteCell + 8);
    // The cell is 8 narrower than its column, which leaves the gap between neighbours.
    ui::Button& cell = ui::createButton(
        palette, "Piece" + piece.name(),
        RectDef::pinned({0, 1}, {x, y}, {kPaletteCell - 8, kPaletteCell}),
        {.text = "", .color = art::kCard, .icon = PictureOf(piece), .iconSize = 64});
    // The press carries the piece's index, not the piece, so the order of editor.palette must not
    // change after this.
    cell.onClick().bind(editor, &LevelEditor::PlaceFromPalette, static_cast<int>(i));
    ui::createLabel(cell.entity(), "Name", RectDef::pinned({0.5f, 0}, {0, 4}, {kPaletteCell, 30}),
                    {.text = piece.name(), .size = 15, .color = art::kSoftInk});
  }

  // The status line just over the palette.
  Entity& statusPill =
      ui::createPanel(canvas, "Status",
                      RectDef::pinned({0.5f, 0}, {0, kInset + paletteHeight + 14}, {barWidth, 70}),
                      {.color = art::kCard, .radius = 30, .shadow = false});
  panels.status = ui::createLabel(statusPill, "Text", RectDef::filling(8),
                                  {.text = "", .size = 34, .color = art::kSoftInk});

  // A conveyor's own settings, while one is picked.
  Entity& belt = ui::createPanel(
      canvas, "Belt", RectDef::pinned({0, 0}, {kInset, kInset + paletteHeight + 100}, {560, 110}));
  panels.belt = belt;
  panels.beltLabel = ui::createLabel(belt, "Text", RectDef::pinned({0, 0.5f}, {20, 0}, {200, 80}),
                                     {.text = "", .size = 36, .align = ui::TextAlign::MiddleLeft});
  Tool(belt, "Flip", RectDef::pinned({1, 0.5f}, {-230, 0}, {120, 84}), "Turn", editor,
       &LevelEditor::FlipBelt);
  // Slower and faster are one method with a signed step: -30 here, 30 on the next button.
  Tool(belt, "Slower", RectDef::pinned({1, 0.5f}, {-120, 0}, {96, 84}), "-", editor,
       &LevelEditor::SpeedUpBelt, -30.0f);
  Tool(belt, "Faster", RectDef::pinned({1, 0.5f}, {-14, 0}, {96, 84}), "+", editor,
       &LevelEditor::SpeedUpBelt, 30.0f);

  // The shortcuts.
  Entity& help =
      ui::createPanel(canvas, "HelpPanel", RectDef::pinned({1, 1}, {-kInset, -300}, {560, 430}),
                      {.color = art::kCard, .radius = 36});
  panels.help = help;
  ui::createLabel(help, "Title", RectDef::fromTop(0, 44, {500, 56}),
                  {.text = "Shortcuts", .size = 40, .font = ui::Font::bold()});
  ui::createLabel(help, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -36}, {-48, -100}},
                  {.text = kHelpText,
                   .size = 26,
                   .color = art::kSoftInk,
                   .align = ui::TextAlign::TopLeft,
                   .wrap = false});
}

}  // namespace

// Keeps the number in the engine's services, where it outlives any one world. It needs a current
// engine and takes effect only if called before buildLevelEditorScene, which reads it once.
void SetLevelEditorStartLevel(int level) {
  platform::Engine::current().services().get<StartLevel>().level = level;
}

void buildLevelEditorScene(platform::World& world) {
  // A banner would cover the palette: a designer's run shows none.
  AddRunLongManagers(world, {.showBannerAd = false});
  Entity& camera = world.createEntity("Main Camera");
  camera.setTag(platform::kMainCameraTag);
  camera.addComponent<platform::Camera>().setBackgroundColor(art::kPaper);
  world.createEntity("Background")
      .addComponent<platform::SpriteRenderer>(art::background())
      .setSortingOrder(kBackgroundSortingOrder);

  // The obstacle manager's list is completed here, before the templates and the palette make use
  // of it.
  auto& obstacles = world.createEntity("ObstacleManager").addComponent<Inkworks::ObstacleManager>();
  obstacles.obstacles = MakeObstacleTemplates(world);
  for (auto& machine : MakeMachineTemplates(world)) {
    obstacles.obstacles.push_back(machine);
  }
  Templates templates{MakeCharacterTemplates(world), &obstacles, &MakeEditorHint(world),
                      &MakeDeathBurst(world), &MakeMeetingBurst(world)};

  auto& levels = world.createEntity("LevelManager").addComponent<Inkworks::LevelManager>();
  // The editor's world has a session too, but disabled, so that it does not run a game over the
  // pieces being edited.
  MakeSession(world, templates).setEnabled(false);
  // A new level starts with its hint at the origin.
  world.instantiate(*templates.hint, {0, 0, 0});

  auto& editor = world.createEntity("LevelEditor").addComponent<LevelEditor>();
  editor.levelManager = levels;
  // The templates are captured by copy because this callback is used after the function has
  // returned and its local is gone.
  editor.makeSession = [templates](platform::World& into) -> Inkworks::GameManager& {
    return MakeSession(into, templates);
  };
  // Characters come first, then the obstacles, then the machines; the palette's cells follow this
  // order.
  editor.palette = templates.characters;
  for (const auto& piece : obstacles.obstacles) {
    editor.palette.push_back(piece);
  }
  const int start = platform::Engine::current().services().get<StartLevel>().level;
  // With 60 levels and no choice the editor opens on number 61 and loads nothing; with a choice of
  // 12 it opens on 12 and loads it.
  editor.setLevelNumber(start > 0 ? start : Inkworks::LevelManager::GetTotalLevelNumber() + 1);
  editor.loadOnStart = start > 0;
  // Comes last because it lays out the palette from the list filled above.
  AddEditorUi(world, editor);
}

}  // namespace scenes
