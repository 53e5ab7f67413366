#pragma once

#include "platform/core/component.h"

namespace platform::ui {

// Clips the element's children, as drawn and as pressed, to the element's rectangle: how scroll
// views and picture frames hide what lies outside them. Disabling it lets everything show.
class Mask : public Component {};

}  // namespace platform::ui
