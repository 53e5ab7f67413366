#pragma once

#include <memory>

#include "platform/render/sprite.h"

// The UI's pictures: square, `size` pixels of the reference screen, made once per size and
// shared. The heart and the faces carry their own colours; the other icons are white, so that
// an image's colour tints them.
namespace scenes::art {

std::shared_ptr<const platform::Sprite> heart(int size);
std::shared_ptr<const platform::Sprite> closeCross(int size);
std::shared_ptr<const platform::Sprite> menuBars(int size);
std::shared_ptr<const platform::Sprite> paw(int size);
std::shared_ptr<const platform::Sprite> padlock(int size);
// The characters' own pictures (see cat and mouse in game_art.h) at icon size.
std::shared_ptr<const platform::Sprite> catFace(int size);
std::shared_ptr<const platform::Sprite> mouseFace(int size);

}  // namespace scenes::art
