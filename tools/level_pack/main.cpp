// Writes the shipped level file and one stored solution per level.
#include <filesystem>
#include <iostream>
#include <string>

#include "designs.h"
#include "level/level_json.h"
#include "platform/storage/data_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: inkworks_level_pack ASSETS_JSON_FOLDER\n";
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::string levelFile;
  for (const level_pack::Design& design : level_pack::Designs()) {
    // The level file's own form: records joined by ";" and a line feed, none after the last.
    levelFile += (levelFile.empty() ? "" : ";\n") + Inkworks::ToJsonLine(design.level);
    // A design without strokes keeps the solution the level solver found and wrote; when the
    // level has moved, that file is another level's, so the designer is told to solve it again.
    if (design.solution.strokes.empty()) {
      std::cout << "level " << design.level.levelNumber
                << ": its stored solution is the level solver's (after a move: "
                   "inkworks_level_solver --level "
                << design.level.levelNumber << " --write-solutions)\n";
      continue;
    }
    auto solutionFile =
        folder / (std::filesystem::path(Inkworks::SolutionResource(design.level.levelNumber))
                      .filename()
                      .string() +
                  ".json");
    std::string error;
    if (!platform::writeFileAtomically(solutionFile, Inkworks::SolutionToJson(design.solution),
                                       &error)) {
      std::cerr << "inkworks_level_pack: " << error << "\n";
      return 1;
    }
  }
  std::string error;
  if (!platform::writeFileAtomically(folder / "LevelsData.json", levelFile, &error)) {
    std::cerr << "inkworks_level_pack: " << error << "\n";
    return 1;
  }
  return 0;
}
