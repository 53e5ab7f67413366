#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/editor/edit_history.h"
#include "level/level_data.h"
#include "level/level_solution.h"
#include "platform/core/component.h"
#include "platform/core/entity_template.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class DrawContext;
class Entity;
}  // namespace platform

namespace Inkworks {
class GameManager;
class LevelManager;
}  // namespace Inkworks

namespace Inkworks::editor {

// The level designer's hands on the editor scene: picks pieces with the mouse and moves, turns
// and scales them by their handles (Shift snaps to the grid and to 15-degree steps), deletes,
// undoes and redoes, places from the palette, and switches between editing and a play-test.
//
// While editing, the session is switched off and every piece hangs still. A play-test keeps the
// layout, builds it afresh under a new session (as the play scene would) and records the
// strokes; going back to editing rebuilds the kept layout. The strokes of the last play-test are
// saved with the level as its stored solution.
class LevelEditor : public platform::Component {
 public:
  // Grid steps: a nudge, a snapped move, a snapped scale and a snapped turn.
  static constexpr float kNudge = 0.05f;
  static constexpr float kGrid = 0.25f;
  static constexpr float kScaleStep = 0.25f;
  static constexpr float kAngleStep = 15;

  enum class Handle { None, Move, Rotate, Scale };

  // Set with the scene: the back end, and how to make a session for the scene.
  platform::Ref<LevelManager> levelManager;
  std::function<GameManager&(platform::World&)> makeSession;
  // What the palette places, in its order.
  std::vector<platform::Ref<platform::EntityTemplate>> palette;
  // Loads levelNumber() from the level file when the scene starts.
  bool loadOnStart = false;

  int levelNumber() const { return levelNumber_; }
  void setLevelNumber(int number);
  void StepLevelNumber(int by) { setLevelNumber(levelNumber_ + by); }
  bool testing() const { return testing_; }
  bool helpShown() const { return helpShown_; }
  const std::string& status() const { return status_; }
  platform::Entity* selected() const { return selected_.get(); }
  GameManager* session() const;

  // Editing operations; each is one step of the history.
  void Place(const platform::EntityTemplate& piece);
  void PlaceFromPalette(int index);
  void ToggleHelp() { helpShown_ = !helpShown_; }
  void DeleteSelected();
  void MoveSelected(platform::Vector2 by);
  void TurnSelected(float degrees);
  void Undo();
  void Redo();
  void Select(platform::Entity* entity);
  void SelectHint();
  // The conveyor under the selection turns the other way, or `by` faster.
  void FlipBelt();
  void SpeedUpBelt(float by);

  // The level file.
  void Load();
  void Clear();
  void Save();
  void Overwrite();
  void Thumbnail();

  // Play-test and back.
  void TogglePlayTest();

  // The strokes of the last play-test, frames counted from its first frame (1).
  const LevelSolution& lastSolution() const { return solution_; }

  // The handle under a world point of the selected piece, or Move when on the piece itself.
  Handle HandleAt(platform::Vector2 world) const;
  // The piece under a world point, topmost first (characters over obstacles); nullptr if none.
  platform::Entity* PieceAt(platform::Vector2 world) const;
  // The world points of the selected piece's handles.
  platform::Vector2 RotateHandle() const;
  platform::Vector2 ScaleHandle() const;

 private:
  void start() override;
  void update() override;
  void onDestroy() override;

  void HandleKeys();
  void HandlePointer();
  void RecordStroke();
  void DrawHandles(platform::DrawContext& context) const;

  LevelData Layout() const;
  void Rebuild(const LevelData& layout);
  void Freeze();
  void ReplaceSession(bool enabled);
  void RemoveLines();
  void Say(std::string text);
  bool SaveSolution();

  int levelNumber_ = 1;
  bool testing_ = false;
  bool helpShown_ = true;
  std::string status_;
  platform::Ref<platform::Entity> selected_;
  EditHistory history_;

  // The drag in progress.
  Handle dragging_ = Handle::None;
  platform::Vector2 dragOffset_;
  float dragStartAngle_ = 0;
  float dragStartPointerAngle_ = 0;
  platform::Vector3 dragStartScale_;
  float dragStartDistance_ = 1;
  std::optional<LevelData> beforeDrag_;

  // The play-test.
  LevelData testedLayout_;
  uint64_t testStartFrame_ = 0;
  LevelSolution solution_;
  bool recording_ = false;

  platform::Subscription overlay_;
};

}  // namespace Inkworks::editor
