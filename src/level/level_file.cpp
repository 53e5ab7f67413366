/*
 * Cuts the level text into pieces and searches them for one level number. Decoding happens during
 * the search, piece by piece, so pieces after the match are not looked at and damage there goes
 * unnoticed.
 */
#include "level/level_file.h"

#include <string>

#include "level/level_json.h"
#include "platform/core/log.h"

namespace Inkworks {

std::vector<std::string_view> SplitLevelFile(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t separator = text.find(';'); separator != std::string_view::npos;
       separator = text.find(';', start)) {
    // For "a;b" this pushes "a" and moves `start` to 2; the last piece is pushed after the loop.
    pieces.push_back(text.substr(start, separator - start));
    start = separator + 1;
  }
  // After a closing ';' `start` equals the text's size, which substr accepts, giving an empty
  // piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

std::optional<LevelData> FindLevelInPieces(std::span<const std::string_view> pieces,
                                           int levelNumber, std::string_view fileName) {
  for (size_t index = 0; index < pieces.size(); ++index) {
    LevelData level;
    try {
      level = FromJsonLine(pieces[index]);
    } catch (const LevelFormatError& error) {
      // The file is broken from here on: stop rather than skip, and say once where.
      platform::log::error("Level file " + std::string(fileName) + ": piece " +
                           std::to_string(index + 1) +
                           " (counting from 1) is not a level record (" + error.what() +
                           "); the lookup stops there.");
      return std::nullopt;
    }
    // With duplicate numbers the earliest record wins.
    if (level.levelNumber == levelNumber) {
      return level;
    }
  }
  return std::nullopt;
}

}  // namespace Inkworks
