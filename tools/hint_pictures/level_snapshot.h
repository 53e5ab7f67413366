#pragma once

#include <optional>

#include "platform/render/image.h"
#include "platform/render/view.h"

namespace platform {
class Engine;
class Renderer;
}  // namespace platform

namespace hint_pictures {

// The play scene of one level as the player first sees it, without the paper behind it.
struct LevelSnapshot {
  // Straight alpha: transparent wherever the paper would show.
  platform::Image things;
  // World points to the picture's pixels, as the camera saw them.
  platform::View view;
};

// Opens the play scene on `level` in `engine`, as the game does, runs its first frame and draws
// the world into a picture of `width` x `height`; the scene's paper and camera ground are left
// changed. nullopt when the play scene cannot be opened or has no camera.
std::optional<LevelSnapshot> SnapshotLevel(platform::Engine& engine, platform::Renderer& renderer,
                                           int level, int width, int height);

}  // namespace hint_pictures
