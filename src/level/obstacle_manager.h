#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/entity_template.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The obstacle templates a level record can name, set with the scene.
class ObstacleManager : public platform::Component {
 public:
  std::vector<platform::Ref<platform::EntityTemplate>> obstacles;

  // The first live template whose entity name equals `id` exactly; nullptr when none does.
  platform::EntityTemplate* FindObstacleTemplate(std::string_view id) const;
};

}  // namespace Inkworks
