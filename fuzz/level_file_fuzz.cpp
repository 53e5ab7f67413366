// The level file decoder: the text split into pieces, each piece decoded as a level record.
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
    try {
      // What the level pack tool would write back must be written without a fault too.
      Inkworks::ToJsonLine(Inkworks::FromJsonLine(piece));
    } catch (const Inkworks::LevelFormatError&) {
      // A clear refusal is the expected answer to a broken record.
    }
  }
  return 0;
}
