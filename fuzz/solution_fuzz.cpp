// The stored-solution decoder.
#include <optional>
#include <string>

#include "fuzz_common.h"
#include "level/level_solution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<Inkworks::LevelSolution> solution =
      Inkworks::SolutionFromJson(fuzz::asText(data, size), &error);
  if (solution) {
    // The hint tool writes decoded solutions back.
    Inkworks::SolutionToJson(*solution);
  }
  return 0;
}
