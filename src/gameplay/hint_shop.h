#pragma once

#include <string>
#include <string_view>

namespace platform {
class Entity;
class EntityTemplate;
class World;
}  // namespace platform

namespace Inkworks {

// Sells a level's hint for hearts: its picture laid over the scene, at the place the level's
// record gives it. Every purchase is counted in the save store, where a win's score reads it.
class HintShop {
 public:
  // A level's hint picture is this resource followed by the level number.
  static constexpr std::string_view kResourcePrefix = "Hints/hint";

  // The save key counting the hints bought for a level: "Lvl: 12 HintUsed".
  static std::string UsedKey(int level);
  static bool Used(int level);

  // Places the picture from `hintTemplate` and takes `price` hearts; null, spending nothing,
  // when the hearts do not cover it, the level has no record or no readable picture.
  static platform::Entity* Buy(platform::World& world, const platform::EntityTemplate& hintTemplate,
                               int level, int price);
};

}  // namespace Inkworks
