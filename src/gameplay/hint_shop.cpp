/*
 * Turns hearts into a placed hint picture and remembers the purchase. A sale first runs through
 * everything that can refuse it (balance, level record, picture) and only then places the entity,
 * takes the hearts and raises the count. That count lives in the save store under a key per level,
 * so a later session still finds it when a win is scored.
 */
#include "gameplay/hint_shop.h"

#include "level/level_manager.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/storage.h"
#include "playerdata/clamped_sum.h"
#include "playerdata/coin_manager.h"

namespace Inkworks {

namespace {

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

std::shared_ptr<const platform::Sprite> loadPicture(int level) {
  std::string resource = std::string(HintShop::kResourcePrefix) + std::to_string(level);
  auto file = platform::Storage::current().resources().findFile(resource, {".png"});
  std::string error;
  // `error` is filled only when a file was found but did not load. For a file that was not found
  // it stays empty, and the message below leaves out the brackets.
  auto picture = file ? platform::Sprite::loadFile(*file, platform::Sprite::kDefaultPixelsPerUnit,
                                                   {0.5f, 0.5f}, &error)
                      : nullptr;
  if (!picture) {
    platform::log::error("Hint of level " + std::to_string(level) + " not sold: its picture " +
                         resource + " is missing or unreadable" +
                         (error.empty() ? "" : " (" + error + ")") + ".");
  }
  return picture;
}

}  // namespace

std::string HintShop::UsedKey(int level) {
  return "Lvl: " + std::to_string(level) + " HintUsed";
}

bool HintShop::Used(int level) {
  // A level without a saved count reads as 0, so as not used; one purchase or several count the
  // same.
  return saves().load(UsedKey(level), 0) >= 1;
}

platform::Entity* HintShop::Buy(platform::World& world,
                                const platform::EntityTemplate& hintTemplate, int level,
                                int price) {
  // A balance equal to the price is enough. Without a coin manager nothing can be paid, so the
  // sale is refused.
  if (!CoinManager::Instance || CoinManager::Instance->Coins() < price) {
    return nullptr;
  }
  auto record = LevelManager::FindLevel(level);
  if (!record) {
    return nullptr;
  }
  // A hint without its picture would be hearts spent on nothing: refuse it instead.
  auto picture = loadPicture(level);
  if (!picture) {
    return nullptr;
  }
  // A reference into `record`, which must stay in scope until the last use of `hint`.
  const HintData& hint = record->hintData;
  platform::Entity& placed =
      world.instantiate(hintTemplate, {hint.position.x, hint.position.y, 0}, hint.rotation);
  if (auto* renderer = placed.getComponent<platform::SpriteRenderer>()) {
    renderer->setSprite(picture);
  }
  placed.transform().setLocalScale({hint.scale.x, hint.scale.y, 0});
  // Hearts are taken only after the last check that can refuse, so no return of null has cost
  // anything.
  CoinManager::Instance->RemoveCoins(price);
  // The count may have been edited by hand up to INT_MAX: it stops there.
  saves().save(UsedKey(level), ClampedSum(saves().load(UsedKey(level), 0), 1));
  return &placed;
}

}  // namespace Inkworks
