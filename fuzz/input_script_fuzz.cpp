// The input-script reader of headless runs.
#include <optional>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "platform/input/scripted_pointer.h"

namespace {

// A headless run polls every frame from the first; a few are enough to walk the events.
constexpr std::uint64_t kFramesPolled = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<platform::ScriptedPointer> script =
      platform::ScriptedPointer::parse(fuzz::asText(data, size), &error);
  if (script) {
    std::vector<platform::InputEvent> events;
    for (std::uint64_t frame = 1; frame <= kFramesPolled; ++frame) {
      script->poll(frame, events);
    }
    script->poll(script->lastFrame(), events);
  }
  return 0;
}
