#pragma once

#include <string>

#include "platform/core/sequence.h"

namespace Inkworks {

// The end picture: the level as it ended, drawn small enough for its level button and written
// to the data folder. Renders nothing, with a warning, in a run that does not draw.
class EndPicture {
 public:
  // The picture is this many pixels tall; its width follows the screen's aspect.
  static constexpr int kHeight = 260;

  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };
  // The picture's size on a screen of this many pixels.
  static Size SizeFor(int screenWidth, int screenHeight);

  // Draws the world at the end of this frame and, from two frames later, writes it as
  // `fileName` on a thread of its own; the sequence ends once the file is written. Start it on
  // the component whose life it should share: ending it early waits for the file.
  static platform::Sequence Take(std::string fileName);
};

}  // namespace Inkworks
