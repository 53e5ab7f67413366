#include "scenes/game_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../platform/ui/ui_fixture.h"
#include "gameplay/tags.h"
#include "platform/core/entity.h"

namespace scenes {
namespace {

namespace tags = Inkworks::tags;
namespace layers = Inkworks::layers;

// The characters' rules and the session find level pieces by tag and layer alone, so a template
// that loses either one silently stops killing, meeting or being held still. The rolling balls
// are made untagged, so that they are not held still, and tag themselves when they start.
TEST(GameTemplatesTest, EachPieceCarriesTheTagAndLayerItsRulesLookFor) {
  platform::test::UiFixture fixture;
  platform::World& world = fixture.world();
  TemplateList all = MakeCharacterTemplates(world);
  for (const TemplateList& more : {MakeObstacleTemplates(world), MakeMachineTemplates(world)}) {
    all.insert(all.end(), more.begin(), more.end());
  }
  all.emplace_back(&MakeHintTemplate(world));

  struct Expected {
    std::string name;
    std::string_view tag;
    std::string_view layer;
  };
  const std::vector<Expected> cases = {
      {"Kucing", tags::kBall, layers::kCharacters}, {"Tikus", tags::kBall, layers::kCharacters},
      {"DeadZone", "Untagged", layers::kDead},      {"Spikes", tags::kObstacle, layers::kDead},
      {"Wire", "Untagged", layers::kDead},          {"Crate", tags::kObstacle, "Default"},
      {"Platform", "Untagged", "Default"},          {"Hint", tags::kHint, "Default"},
      {"Boulder", "Untagged", "Default"},           {"SpikeBall", "Untagged", layers::kDead},
  };
  for (const Expected& expected : cases) {
    SCOPED_TRACE(expected.name);
    const platform::Entity* prototype = nullptr;
    for (const auto& entry : all) {
      if (entry && entry->prototype().name() == expected.name) {
        prototype = &entry->prototype();
      }
    }
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->tag(), expected.tag);
    EXPECT_EQ(prototype->layer(), expected.layer);
  }
}

}  // namespace
}  // namespace scenes
