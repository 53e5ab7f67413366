#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/nine_slice.h"

// The menu's own pictures, drawn in code like the rest of the game's art. Icons are white, so an
// image's colour tints them, and square, `size` pixels of the reference screen a side.
namespace scenes::art {

std::shared_ptr<const platform::Sprite> speaker(int size, bool on);
std::shared_ptr<const platform::Sprite> musicNote(int size, bool on);
std::shared_ptr<const platform::Sprite> checkMark(int size);
std::shared_ptr<const platform::Sprite> backArrow(int size);
// A thumbnail for a level that has no picture: a sheet of ruled paper with a pencilled line.
std::shared_ptr<const platform::Sprite> blankThumbnail(int width, int height);
// Rounds the corners of a picture under it: card-coloured outside a rounded rectangle of
// `radius`, clear inside.
std::shared_ptr<const platform::ui::NineSlice> thumbnailFrame(int radius);

}  // namespace scenes::art
