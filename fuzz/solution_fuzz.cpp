// The stored-solution decoder.
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_common.h"
#include "level/level_solution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<Inkworks::LevelSolution> solution =
      Inkworks::SolutionFromJson(fuzz::asText(data, size), &error);
  // The hint tool writes solutions; what was read must write and read back the same.
  if (solution && Inkworks::SolutionFromJson(Inkworks::SolutionToJson(*solution)) != solution) {
    std::abort();
  }
  return 0;
}
