#pragma once

namespace Inkworks {

// The level grid of the menu. For now it holds only the pack the menu opens on, which the play
// scene sets when it moves on to another level.
class LevelScroller {
 public:
  // The first level of the six-level pack the menu shows first.
  static inline int levelSnapped = 1;
};

}  // namespace Inkworks
