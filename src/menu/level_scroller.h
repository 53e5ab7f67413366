#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
class EntityTemplate;
class Sprite;
}  // namespace platform

namespace platform::ui {
class Image;
class ScrollView;
}  // namespace platform::ui

namespace Inkworks {

// What the unlock rule reads from the solved list: the highest level solved, the window of the
// pack after it and the solved levels that lie in that window.
struct SolvedWindow {
  int highest = 0;
  int windowEnd = 6;
  int nextEnd = 12;
  std::vector<int> recent;
};

// The two views of the menu: the pack list, and the level grid whose pages each hold a pack of
// six. Built once when the menu scene starts, from the level file and the solved list: which
// levels and packs are open, each button's thumbnail (the player's own end picture of a solved
// level, else the level's stock picture) and solved mark, and the grid placed on the pack
// chosen last.
class LevelScroller : public platform::Component {
 public:
  static constexpr std::string_view JSON_PATH = "Json/LevelsData";
  static constexpr int LEVELS_PER_PACK = 6;
  static constexpr std::string_view MAX_UNLOCKED_LEVEL_PPK = "DUZUVUV_MUL";
  static constexpr std::string_view STOCK_PICTURE_PREFIX = "Screenshots/";

  // The last level shown open in this run; a level open once stays open on later visits.
  static inline int maxUnlockedLevel = 0;
  // The first level of the six-level pack the menu shows first.
  static inline int levelSnapped = 1;
  // The level grid, not the pack list, is the view on show.
  static inline bool isLevelDetailActive = false;

  // The level grid's scroll view, which carries the paging BetterScrollview.
  platform::Ref<platform::ui::ScrollView> levelDetailScrollview;
  // The grid layouts holding the pages, and the pack buttons.
  platform::Ref<platform::Entity> levelDetailContent;
  platform::Ref<platform::Entity> levelPackContent;
  // One page: its children are the level buttons, six of them for one pack per page.
  platform::Ref<platform::EntityTemplate> buttonGroupPrefab;
  platform::Ref<platform::EntityTemplate> levelPackPrefab;
  platform::Color lockedColor{0.55f, 0.55f, 0.55f, 1};
  int packCompletePercentage = 80;
  // Shown in place of a stock picture that is missing, so the button stays a clean card.
  std::shared_ptr<const platform::Sprite> missingPicture;
  // The level records, one per piece of the level file.
  std::vector<std::string> data;

  // Sizes the level grid and places it on the pack of levelSnapped.
  void ScrollToSelectedPack();

  // The solved list read for the unlock rule. A piece that is not a decimal number is skipped,
  // with one log line for the list.
  static SolvedWindow ReadSolvedList(std::string_view list);
  // The label of pack `pack` (from 1) of `packs` for `records` records, such as "7-12".
  static std::string PackLabel(int pack, int packs, int records);

 private:
  void start() override;
  void BuildPage(platform::Entity& page, int firstRecord, const SolvedWindow& solved, int required);
  void BuildPackButton(platform::Entity& button, int pack, int packs);
  // Puts the level's own picture on the image when it is solved and its file reads; false when
  // the stock picture is to be used instead.
  bool PutOwnPicture(platform::ui::Image& image, int level) const;
  void PutStockPicture(platform::ui::Image& image, int level) const;
  void DisableInvisiblePages();
};

}  // namespace Inkworks
