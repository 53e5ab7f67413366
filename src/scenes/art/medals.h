#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace scenes::art {

// The end screen's medals: a ribboned disc with a star, gold for a first win without a hint,
// silver for one with.
std::shared_ptr<const platform::Sprite> goldMedal(int size);
std::shared_ptr<const platform::Sprite> silverMedal(int size);

}  // namespace scenes::art
