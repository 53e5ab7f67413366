#pragma once

#include <memory>

#include "platform/render/sprite.h"

// The sign-in corner's pictures: white, square, `size` pixels of the reference screen, tinted by
// the image's colour like the other icons.
namespace scenes::art {

// A cup on a stand: the leaderboards.
std::shared_ptr<const platform::Sprite> trophy(int size);
// A door with an arrow leaving it: signing out.
std::shared_ptr<const platform::Sprite> signOutDoor(int size);

}  // namespace scenes::art
