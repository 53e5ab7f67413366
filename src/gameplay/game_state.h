#pragma once

namespace Inkworks {

// Where a session stands. The session itself only enters Prepare, Playing and GameOver; the
// other values are there for listeners that compare against them.
enum class GameState { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

// Which scene a session serves: the level editor or real play.
enum class Mode { LevelEditorMode = 0, GameplayMode = 1 };

}  // namespace Inkworks
