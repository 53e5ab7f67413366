#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/nine_slice.h"

namespace platform::ui::shapes {

// The toolkit's neutral shapes, drawn as code once and shared. They are white or grey so that
// an image's colour tints them. Sizes are pixels of the reference screen.

// A rounded rectangle of any size: panels, cards, bars, tracks.
std::shared_ptr<const NineSlice> rounded(int radius);
// A soft shadow `spread` pixels wide around a rounded rectangle of `radius`, to lie under it.
std::shared_ptr<const NineSlice> softShadow(int radius, int spread);
// A raised button: a face with a glossy top edge over a darker lip `lip` pixels deep.
std::shared_ptr<const NineSlice> raisedButton(int radius, int lip);

std::shared_ptr<const Sprite> disc(int diameter);
// A white knob with a soft shadow: slider handles.
std::shared_ptr<const Sprite> handle(int diameter);
// A white ring with dark edges that shows on light and dark colours alike: picker knobs.
std::shared_ptr<const Sprite> ringKnob(int diameter);

}  // namespace platform::ui::shapes
