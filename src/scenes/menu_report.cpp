/*
 * Builds a JSON snapshot of the menu on each late update and stores it in RunReport under "menu",
 * with the coin count under "coins". The view, the packs and the current page of level buttons are
 * reached through the LevelScroller, and labels and solved marks are read from the entities
 * themselves by two small helpers. The menu is only read here, not changed.
 */
#include "scenes/menu_report.h"

#include <string>

#include "menu/better_scrollview.h"
#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu/level_scroller.h"
#include "platform/core/entity.h"
#include "platform/core/json.h"
#include "platform/core/run_report.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "playerdata/coin_manager.h"

namespace scenes {

namespace {

using platform::Entity;
using platform::Json;

std::string labelOf(const Entity& button) {
  const auto* label = button.getComponentInChildren<platform::ui::Label>(true);
  return label ? label->text() : std::string();
}

// Looks at the child's own active flag, not at its parents'; a missing child counts as not shown.
bool shown(const Entity& button, std::string_view child) {
  const platform::Transform* found = button.transform().find(child);
  return found && found->entity().activeSelf();
}

}  // namespace

void MenuReport::lateUpdate() {
  using platform::RunReport;
  const auto* scroller = getComponent<Inkworks::LevelScroller>();
  if (!scroller) {
    return;
  }
  const bool grid = Inkworks::LevelScroller::isLevelDetailActive;
  Json menu = {{"view", grid ? "grid" : "packs"}};
  if (Entity* packs = scroller->levelPackContent.get()) {
    Json list = Json::array();
    for (platform::Transform* child : packs->transform().children()) {
      const auto* pack = child->entity().getComponent<Inkworks::LevelPackController>();
      // An entity without a pack controller is listed as unlocked.
      list.push_back({{"label", labelOf(child->entity())}, {"locked", pack && pack->isLocked}});
    }
    menu["packs"] = list;
  }
  const platform::ui::ScrollView* view = scroller->levelDetailScrollview.get();
  const auto* paging = view ? view->getComponent<Inkworks::BetterScrollview>() : nullptr;
  Entity* pages = scroller->levelDetailContent.get();
  // Page and buttons go into the report in the grid view only. The width check prevents a division
  // by zero below, and the child count check keeps the last index from being -1.
  if (grid && paging && pages && paging->ItemWidth() > 0 && pages->transform().childCount() > 0) {
    // The content moves left as pages advance, so its x is negated: x = -2160 with pages 1080 wide
    // gives 2, reported as page 3. The clamp below keeps an overscrolled position on an existing
    // page.
    const float position = -pages->getComponent<platform::ui::RectTransform>()->localPosition().x /
                           paging->ItemWidth();
    const int last = static_cast<int>(pages->transform().childCount()) - 1;
    const int index = std::max(0, std::min(Inkworks::RoundHalfToEven(position), last));
    Json buttons = Json::array();
    for (platform::Transform* child :
         pages->transform().child(static_cast<size_t>(index)).children()) {
      const Entity& button = child->entity();
      if (!button.activeSelf()) {
        continue;
      }
      const auto* level = button.getComponent<Inkworks::LevelButtonController>();
      buttons.push_back({{"level", std::stoi(labelOf(button))},
                         {"locked", level && level->isLocked},
                         {"solved", shown(button, "imgSolved")}});
    }
    menu["page"] = index + 1;
    menu["buttons"] = buttons;
  }
  menu["pack"] = Inkworks::LevelScroller::levelSnapped;
  RunReport::set("menu", menu);
  if (Inkworks::CoinManager::Instance) {
    RunReport::set("coins", Inkworks::CoinManager::Instance->Coins());
  }
}

}  // namespace scenes
