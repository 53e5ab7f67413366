#pragma once

#include "platform/core/component.h"

namespace Inkworks {

// Set with the scene on obstacle templates. Nothing reads it: templates are matched by their
// entity name.
class ObstacleId : public platform::Component {
 public:
  int id = 0;
  bool isDeadObstacle = false;
};

}  // namespace Inkworks
