#pragma once

#include <optional>
#include <vector>

#include "level/level_data.h"

namespace Inkworks::editor {

// Undo and redo for the editor, as whole layouts: a level is a few dozen pieces, so keeping the
// layout before every change is cheap and undoes any kind of change the same way.
class EditHistory {
 public:
  // Call before a change, with the layout it changes; a new change forgets what was undone.
  void Record(LevelData before);
  // The layout to go back to, given the one on the board now (kept for Redo); nullopt when there
  // is nothing to undo.
  std::optional<LevelData> Undo(LevelData current);
  std::optional<LevelData> Redo(LevelData current);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Clear();

 private:
  std::vector<LevelData> undo_;
  std::vector<LevelData> redo_;
};

}  // namespace Inkworks::editor
