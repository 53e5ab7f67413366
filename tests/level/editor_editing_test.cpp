/*
 * Edits a small level through the editor and checks that each change can be taken back. Edits come
 * from direct calls or from a scripted pointer whose input is booked for coming frames, and take
 * effect as the engine runs those frames. Results are judged by the record the level manager would
 * save or by where the pieces stand. The last test follows one level from building through
 * play-testing and saving to a separate run of the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../app/run_game.h"
#include "editor_fixture.h"
#include "level/level_solution.h"
#include "platform/core/json.h"
#include "platform/render/camera.h"

namespace Inkworks::test {
namespace {

using editor::LevelEditor;

// The helpers are public because the edit cases reach the fixture through an EditorEditingTest
// reference, and a test body, being a derived class, may not use protected members that way.
class EditorEditingTest : public EditorFixture {
 public:
  // Looked up by name on each call, so no reference is held across an undo or a delete. A Block
  // must be in the world, since the result is dereferenced.
  platform::Entity& block() { return *engine.world().find("Block"); }
  // The number is the same on each call, so two layouts differ only when the scene does.
  LevelData layout() const { return manager->SceneRecord(1); }

 protected:
  void SetUp() override {
    openEditor();
    place("Kucing", {-1, 1});
    place("Tikus", {1, 1});
    place("Block", {0, -1});
  }
};

struct EditCase {
  std::string name;
  std::function<void(EditorEditingTest&)> edit;
};

TEST_F(EditorEditingTest, EveryEditIsUndoneAndRedone) {
  const std::vector<EditCase> cases = {
      {"place",
       [](EditorEditingTest& t) {
         // The fixture's place moves the new piece through its transform after the editor has put
         // it down, so redo must bring back that position too.
         t.place("Crate", {1, -1});
       }},
      {"move",
       [](EditorEditingTest& t) {
         t.editor->Select(&t.block());
         t.editor->MoveSelected({LevelEditor::kGrid, 0});
       }},
      {"rotate",
       [](EditorEditingTest& t) {
         t.editor->Select(&t.block());
         t.editor->TurnSelected(LevelEditor::kAngleStep);
       }},
      {"delete",
       [](EditorEditingTest& t) {
         t.editor->Select(&t.block());
         t.editor->DeleteSelected();
       }},
  };
  // The cases share one scene: each ends undone, so the next starts from the same layout and still
  // finds the Block.
  for (const EditCase& edit : cases) {
    const LevelData before = layout();
    edit.edit(*this);
    const LevelData after = layout();
    // Without this, an edit that did nothing would pass the comparisons below.
    ASSERT_NE(after, before) << edit.name << " changed nothing";
    editor->Undo();
    EXPECT_EQ(layout(), before) << edit.name << " undone";
    editor->Redo();
    EXPECT_EQ(layout(), after) << edit.name << " redone";
    // A second undo shows that redo put the step back on the history.
    editor->Undo();
    EXPECT_EQ(layout(), before) << edit.name << " undone again";
  }
}

TEST_F(EditorEditingTest, TheMouseDragsAPieceAndShiftSnapsItToTheGrid) {
  const platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  // The pointer works in screen coordinates, so world points go through the camera.
  auto at = [&](platform::Vector2 world) { return camera->worldToScreen({world.x, world.y, 0}); };
  // Input is booked by absolute frame number; this is the next frame to run.
  const uint64_t frame = engine.time().frameCount + 1;
  const platform::Vector2 from = at({0, -1});
  const platform::Vector2 to = at({0.9f, -1.6f});
  pointer_->holdModifiers(frame, {.shift = true});
  pointer_->press(frame, from.x, from.y);
  pointer_->hold(frame + 1, to.x, to.y);
  pointer_->release(frame + 2, to.x, to.y);
  engine.runFrames(3);
  const platform::Vector3 now = block().transform().position();
  // Let go at (0.9, -1.6), the block settles on the nearest half units, (1, -1.5).
  EXPECT_FLOAT_EQ(now.x, 1.0f);
  EXPECT_FLOAT_EQ(now.y, -1.5f);
  // A click on it afterwards moves nothing, and so adds nothing to undo.
  const platform::Vector2 now2 = at({1, -1.5f});
  pointer_->press(frame + 3, now2.x, now2.y);
  pointer_->release(frame + 4, now2.x, now2.y);
  engine.runFrames(2);
  // One undo must return x from 1 to 0. A step for each frame of the drag, or an empty step for
  // the click, would leave the block short of its start.
  editor->Undo();
  EXPECT_FLOAT_EQ(block().transform().position().x, 0) << "the drag is one step of the history";
}

TEST_F(EditorEditingTest, AnArrowKeyNudgesAndCtrlZTakesItBack) {
  editor->Select(&block());
  const uint64_t frame = engine.time().frameCount + 1;
  pointer_->key(frame, platform::Key::Right);
  pointer_->key(frame + 1, platform::Key::Z, {.ctrl = true});
  // The keys lie one frame apart and the frames run singly, so the nudge can be seen before the
  // undo removes it.
  engine.runFrames(1);
  EXPECT_FLOAT_EQ(block().transform().position().x, LevelEditor::kNudge);
  engine.runFrames(1);
  EXPECT_FLOAT_EQ(block().transform().position().x, 0);
  EXPECT_EQ(editor->selected(), &block()) << "the piece stays picked for the next nudge";
  engine.runFrames(20);
  EXPECT_EQ(layout().ballsPosition, (std::vector<platform::Vector2>{{-1, 1}, {1, 1}}))
      << "while editing, the pieces hang still";
}

// The whole way of a new level: built in the editor, play-tested with a stroke, saved with that
// stroke as its solution, then found by the game's lookup and won by its stored solution.
TEST_F(EditorEditingTest, ASavedLevelIsPlayedToAWinByThePlayTestedStroke) {
  editor->Clear();
  place("Tikus", {0, 0});
  // The three pieces share x 0, so Kucing falls straight onto Tikus, which has the platform below
  // it.
  place("Kucing", {0, 1.2f});
  place("Platform", {0, -0.8f});
  editor->TogglePlayTest();
  ASSERT_TRUE(editor->testing());
  const platform::Camera* camera = platform::Camera::main();
  const uint64_t frame = engine.time().frameCount + 1;
  // A short stroke low on the left, out of everyone's way: it only lets the characters fall.
  for (int i = 0; i < 6; ++i) {
    // Six samples, one a frame, run from x -2.2 to -1.45 at y -3.
    const platform::Vector2 p =
        camera->worldToScreen({-2.2f + 0.15f * static_cast<float>(i), -3.0f, 0});
    if (i == 0) {
      pointer_->press(frame, p.x, p.y);
    } else {
      pointer_->hold(frame + i, p.x, p.y);
    }
  }
  // The release at screen (0, 0) must add no point: the solution below still has six.
  pointer_->release(frame + 6, 0, 0);
  // Seven frames go to the stroke; the rest give the characters time to fall.
  engine.runFrames(90);
  GameManager* session = editor->session();
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->win) << "the cat lands on the mouse";
  EXPECT_EQ(session->gameState(), GameState::Prepare) << "the editor reports no ending";
  ASSERT_EQ(editor->lastSolution().strokes.size(), 1u);
  EXPECT_EQ(editor->lastSolution().strokes[0].points.size(), 6u);
  EXPECT_FALSE(manager->lastLinePoints.empty()) << "the session hands the line to the editor";

  editor->TogglePlayTest();
  EXPECT_FALSE(editor->testing());
  // Kucing has fallen during the test, so finding a piece at its old height shows the layout was
  // restored.
  EXPECT_NE(editor->PieceAt({0, 1.2f}), nullptr) << "the edited layout is back";
  editor->setLevelNumber(1);
  editor->Save();
  finishThumbnails();

  const auto found = LevelManager::FindLevel(1);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->ballsName, (std::vector<std::string>{"Tikus", "Kucing"}));
  std::string error;
  ASSERT_TRUE(LoadSolution(1, &error)) << error;

  // The fixture copied only the fonts into this folder, and the game about to run uses it as its
  // resources.
  std::filesystem::copy(std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets" / "Sounds",
                        resources.path() / "Sounds");
  // The game gets a data folder of its own, so what it stores stays apart from the editor's.
  const app::test::RunResult run = app::test::runGame(
      "--headless --level 1 --autoplay --frames 200 --resources " + resources.path().string() +
          " --data-dir " + (data.path() / "game").string(),
      false);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(platform::Json::parse(run.output)["win"], true) << run.output;
}

}  // namespace
}  // namespace Inkworks::test
