#pragma once

#include <map>

#include "level/level_solution.h"
#include "platform/input/input_source.h"

namespace app {

// Plays a stored solution as the finger: its world points become screen points through the
// main camera in the frame they are used, so the replay draws exactly the stored line.
class SolutionPointer final : public platform::InputSource {
 public:
  explicit SolutionPointer(const Inkworks::LevelSolution& solution);

  void poll(uint64_t frame, std::vector<platform::InputEvent>& events) override;

 private:
  struct WorldEvent {
    platform::InputEvent::Kind kind;
    platform::Vector2 world;
  };

  std::multimap<uint64_t, WorldEvent> events_;
};

}  // namespace app
