/*
 * Expands a stored solution into a frame-keyed list of pointer events when constructed, and
 * replays from it the events of each polled frame. The list is not consumed, so polling a frame
 * again gives the same events.
 */
#include "app/solution_pointer.h"

#include "platform/render/camera.h"

namespace app {

using Kind = platform::InputEvent::Kind;

SolutionPointer::SolutionPointer(const Inkworks::LevelSolution& solution) {
  for (const Inkworks::SolutionStroke& stroke : solution.strokes) {
    auto frame = static_cast<uint64_t>(stroke.startFrame);
    // The first point serves both the press and the first hold. A stroke of three points starting
    // at frame 10 presses at 10, holds at 11, 12 and 13, and releases at 14. Each stroke needs at
    // least one point for front() and back().
    events_.emplace(frame, WorldEvent{Kind::Press, stroke.points.front()});
    for (platform::Vector2 point : stroke.points) {
      events_.emplace(++frame, WorldEvent{Kind::Hold, point});
    }
    events_.emplace(++frame, WorldEvent{Kind::Release, stroke.points.back()});
  }
}

void SolutionPointer::poll(uint64_t frame, std::vector<platform::InputEvent>& events) {
  const platform::Camera* camera = platform::Camera::main();
  // Events are looked up by exact frame, so those of a frame without a camera are not made up
  // later.
  if (camera == nullptr) {
    return;
  }
  auto [first, last] = events_.equal_range(frame);
  for (auto it = first; it != last; ++it) {
    const WorldEvent& event = it->second;
    events.emplace_back(event.kind, camera->worldToScreen({event.world.x, event.world.y, 0}));
  }
}

}  // namespace app
