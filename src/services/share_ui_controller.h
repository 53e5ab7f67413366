#pragma once

#include <memory>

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
};

}  // namespace Inkworks
