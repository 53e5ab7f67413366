// The level file decoder: the text split into pieces, each piece decoded as a level record.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "level/level_file.h"
#include "level/level_json.h"

namespace {

// No record has this number, so the lookup decodes every piece up to the first broken one.
constexpr int kNoSuchLevel = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::asText(data, size);
  std::vector<std::string_view> pieces = Inkworks::SplitLevelFile(text);
  Inkworks::FindLevelInPieces(pieces, kNoSuchLevel, "fuzz input");
  for (std::string_view piece : pieces) {
    std::optional<Inkworks::LevelData> level;
    try {
      level = Inkworks::FromJsonLine(piece);
    } catch (const Inkworks::LevelFormatError&) {
      // A clear refusal is the expected answer to a broken record; any other exception escapes
      // and is a finding.
      continue;
    }
    // A record that was read is written back as the level pack tool would, and reads back the
    // same: a bound the reader lets through must not make what the writer cannot say.
    if (Inkworks::FromJsonLine(Inkworks::ToJsonLine(*level)) != *level) {
      std::abort();
    }
  }
  return 0;
}
