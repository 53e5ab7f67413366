#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "level/level_data.h"

// The level file's layout: records separated by ';', no separator after the last one. Pieces
// are views into the text they were split from.

namespace Inkworks {

// Splits at every ';', keeping empty pieces and trimming nothing: "" gives one empty piece.
std::vector<std::string_view> SplitLevelFile(std::string_view text);

// Decodes the pieces in order and gives the first record numbered `levelNumber`. A piece that
// does not decode ends the search with nothing found and one log line naming `fileName` and the
// piece; records before it are still found.
std::optional<LevelData> FindLevelInPieces(std::span<const std::string_view> pieces,
                                           int levelNumber, std::string_view fileName);

}  // namespace Inkworks
