#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/kit/share.h"
#include "platform/render/image.h"

namespace Inkworks {

// The share panel of the play scene. The screens hand it the clip and the picture of the game
// just ended before they show it; either may be absent.
class ShareUIController : public platform::Component {
 public:
  std::shared_ptr<const platform::kit::Clip> AnimClip;
  std::shared_ptr<const platform::Image> ImgTex;

  // The sharer's message with the score, the level loaded and the app's name and link in.
  std::string ConstructShareMessage() const;
  // Shares the picture with the message; without a picture only logs why not.
  void SharePNG();
  // Shares a link; an empty one only logs a warning.
  void ShareURL(const std::string& url);
};

}  // namespace Inkworks
