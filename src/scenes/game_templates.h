#pragma once

#include <vector>

#include "platform/core/entity_template.h"
#include "platform/core/ref.h"

namespace platform {
class World;
}

namespace scenes {

using TemplateList = std::vector<platform::Ref<platform::EntityTemplate>>;

inline constexpr float kCharacterDiameter = 0.8f;

// "Kucing" and "Tikus".
TemplateList MakeCharacterTemplates(platform::World& world);
// Everything a level record can place, by the names the level file uses: the plain
// obstacles, and the machines (conveyors, wires, the wire button).
TemplateList MakeObstacleTemplates(platform::World& world);
TemplateList MakeMachineTemplates(platform::World& world);
// The hint: a picture laid over the scene, given the level's own picture when bought.
platform::EntityTemplate& MakeHintTemplate(platform::World& world);
// The death puff and the meeting confetti.
platform::EntityTemplate& MakeDeathBurst(platform::World& world);
platform::EntityTemplate& MakeMeetingBurst(platform::World& world);

}  // namespace scenes
