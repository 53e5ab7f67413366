/*
 * Two stacks of whole layouts: Undo and Redo each pop the newest entry of one and push the
 * caller's current layout on the other.
 */
#include "level/editor/edit_history.h"

#include <utility>

namespace Inkworks::editor {

void EditHistory::Record(LevelData before) {
  undo_.push_back(std::move(before));
  redo_.clear();
}

std::optional<LevelData> EditHistory::Undo(LevelData current) {
  // With nothing to take back, current is dropped and both stacks stay as they are.
  if (undo_.empty()) {
    return std::nullopt;
  }
  LevelData back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(std::move(current));
  return back;
}

std::optional<LevelData> EditHistory::Redo(LevelData current) {
  if (redo_.empty()) {
    return std::nullopt;
  }
  LevelData forward = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(std::move(current));
  return forward;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace Inkworks::editor
