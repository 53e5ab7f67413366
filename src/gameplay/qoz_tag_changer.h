#pragma once

#include <string>
#include <vector>

#include "gameplay/tags.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
}

// Retags parts of a template when it starts, after the session gathered the level's obstacles:
// a part retagged "Obstacle" here counts for the characters' rules but is not held still.
class QozTagChanger : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Entity>> objects;
  std::string TagToBeChange{Inkworks::tags::kObstacle};

 private:
  void start() override;
};
