/*
 * Fills the level menu from the level file and the save data. start reads the records, scrolls to
 * the chosen pack, builds the pages of level buttons, then the pack buttons, and stores the
 * highest unlocked level. That order matters: BuildPage updates maxUnlockedLevel while it opens
 * buttons, and BuildPackButton locks packs by it. ReadSolvedList turns the saved list into the
 * limits BuildPage unlocks by. A button's picture is the end picture of a solved level where there
 * is one, or else a stock picture.
 */
#include "menu/level_scroller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "level/level_file.h"
#include "level/level_json.h"
#include "level/level_manager.h"
#include "menu/better_scrollview.h"
#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu/thumbnails.h"
#include "platform/core/entity.h"
#include "platform/core/entity_template.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/storage/storage.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace Inkworks {

namespace ui = platform::ui;
using platform::Entity;

namespace {

constexpr std::string_view kSaveFile = "SaveData";
constexpr platform::Color kWhite{1, 1, 1, 1};

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

// Takes the whole text or nothing: "12" gives 12, while "", " 3", "3x" and a number too large for
// int give nullopt. A leading zero is accepted, so "03" is 3.
std::optional<int> decimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

Entity* child(const Entity& parent, std::string_view path) {
  platform::Transform* found = parent.transform().find(path);
  return found ? &found->entity() : nullptr;
}

void setShown(const Entity& parent, std::string_view path, bool shown) {
  if (Entity* found = child(parent, path)) {
    found->setActive(shown);
  }
}

ui::Image* thumbnailOf(const Entity& button, std::string_view path) {
  Entity* image = child(button, path);
  return image ? image->getComponent<ui::Image>() : nullptr;
}

// Fills the height the image had with the picture, in the picture's own proportions.
void fitThumbnail(ui::Image& image, std::shared_ptr<const platform::Sprite> sprite) {
  ui::RectTransform* rect = image.rectTransform();
  if (!rect || !sprite || sprite->height() <= 0) {
    image.setSprite(std::move(sprite));
    return;
  }
  // Both heights are read first: setNativeSize replaces the size, and the move empties `sprite`. A
  // picture 260 pixels high in an image 130 high is scaled by 0.5. Fit an image just once, because
  // afterwards its size is the picture's own.
  const float height = rect->size().y;
  const auto pixels = static_cast<float>(sprite->height());
  image.setSprite(std::move(sprite));
  image.setNativeSize();
  rect->setUniformScale(height / pixels);
}

int thumbnailHeight(const ui::Image& image) {
  const ui::RectTransform* rect = image.rectTransform();
  return rect ? std::max(1, static_cast<int>(std::lround(rect->size().y))) : 1;
}

int childCount(const platform::Ref<platform::EntityTemplate>& source) {
  return source ? static_cast<int>(source->prototype().transform().childCount()) : 0;
}

void setLabel(const Entity& button, const std::string& text) {
  if (auto* label = button.getComponentInChildren<ui::Label>(true)) {
    label->setText(text);
  }
}

}  // namespace

SolvedWindow LevelScroller::ReadSolvedList(std::string_view list) {
  std::vector<std::string_view> pieces;
  for (size_t from = 0;;) {
    const size_t end = list.find('_', from);
    pieces.push_back(list.substr(from, end == std::string_view::npos ? end : end - from));
    if (end == std::string_view::npos) {
      break;
    }
    from = end + 1;
  }
  SolvedWindow window;
  // One piece is the empty list, or a single level: both count as nothing solved here.
  if (pieces.size() == 1) {
    return window;
  }
  std::vector<int> solved;
  int skipped = 0;
  for (std::string_view piece : pieces) {
    if (std::optional<int> level = decimal(piece)) {
      solved.push_back(*level);
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) {
    platform::log::warning("The solved list \"" + std::string(list) + "\" has " +
                           std::to_string(skipped) +
                           " piece(s) that are not level numbers; the menu skips them.");
  }
  if (solved.empty()) {
    return window;
  }
  // The list is in the order of solving, so its last piece need not be the highest.
  window.highest = *std::max_element(solved.begin(), solved.end());
  // With 6 levels to a pack, a highest level of 8 gives pack 1, windowStart 6, windowEnd 12 and
  // nextEnd 18. Level 6 already falls in pack 1 here, since the division starts packs at multiples
  // of 6.
  const int pack = window.highest / LEVELS_PER_PACK;
  const int windowStart = LEVELS_PER_PACK * pack;
  window.windowEnd = LEVELS_PER_PACK * (pack + 1);
  window.nextEnd = LEVELS_PER_PACK * (pack + 2);
  if (window.highest == 0) {
    return window;
  }
  // The window's start is included: with 6 to a pack, "2_6_7_8" keeps 6, 7 and 8. While the
  // highest level is below the first multiple, every solved level counts. A number listed twice is
  // counted twice.
  for (int level : solved) {
    if (window.highest < LEVELS_PER_PACK || (windowStart <= level && level <= window.windowEnd)) {
      window.recent.push_back(level);
    }
  }
  return window;
}

std::string LevelScroller::PackLabel(int pack, int packs, int records) {
  const int first = LEVELS_PER_PACK * (pack - 1) + 1;
  int last = LEVELS_PER_PACK * pack;
  // The last pack ends at the number of records, so 8 records give "7-8" for pack 2. A lone pack
  // keeps its full label.
  if (pack >= 2 && pack == packs) {
    last = records;
  }
  return std::to_string(first) + "-" + std::to_string(last);
}

void LevelScroller::start() {
  data.clear();
  if (std::optional<std::string> text =
          platform::Storage::current().resources().loadText(JSON_PATH)) {
    for (std::string_view piece : SplitLevelFile(*text)) {
      data.emplace_back(piece);
    }
  }
  const SolvedWindow solved =
      ReadSolvedList(saves().load(LevelManager::LEVELSOLVED_KEY, kSaveFile, ""));
  const int records = static_cast<int>(data.size());
  const int pageSize = childCount(buttonGroupPrefab);
  // Rounds up, so a partly filled last page is built as well: 8 records on pages of 6 need 2.
  // Without a page template there are no pages, and no division by zero.
  const int pages = pageSize > 0 ? (records + pageSize - 1) / pageSize : 0;

  ScrollToSelectedPack();

  // Rounded up: 80 percent of 6 levels is 4.8, so 5 would be required.
  const int required = static_cast<int>(
      std::ceil(static_cast<float>(packCompletePercentage) * LEVELS_PER_PACK / 100.0f));
  if (Entity* pagesHolder = levelDetailContent.get(); pagesHolder && buttonGroupPrefab) {
    for (int k = 1; k <= pages; ++k) {
      Entity& page =
          world().instantiate(*buttonGroupPrefab, pagesHolder->transform().position(),
                              platform::Quaternion::identity(), &pagesHolder->transform());
      if (auto* rect = page.getComponent<ui::RectTransform>()) {
        rect->setLocalScale({1, 1});
      }
      BuildPage(page, (k - 1) * pageSize, solved, required);
    }
  }
  // The call inside ScrollToSelectedPack came before these pages were added, so the switching has
  // to be done again.
  DisableInvisiblePages();

  const int packs = (records + LEVELS_PER_PACK - 1) / LEVELS_PER_PACK;
  if (Entity* packHolder = levelPackContent.get(); packHolder && levelPackPrefab) {
    for (int k = 1; k <= packs; ++k) {
      Entity& button =
          world().instantiate(*levelPackPrefab, packHolder->transform().position(),
                              platform::Quaternion::identity(), &packHolder->transform());
      if (auto* rect = button.getComponent<ui::RectTransform>()) {
        rect->setLocalScale({1, 1});
      }
      BuildPackButton(button, k, packs);
    }
    auto* grid = packHolder->getComponent<ui::GridLayout>();
    auto* rect = packHolder->getComponent<ui::RectTransform>();
    if (grid && rect) {
      const float step = grid->cellSize().x + grid->spacing().x;
      rect->setSize({static_cast<float>(packs - 1) * step, rect->size().y});
    }
  }

  // Saved only when higher, so building the menu does not lower the stored number.
  const int stored = saves().load(MAX_UNLOCKED_LEVEL_PPK, 6);
  if (maxUnlockedLevel > stored) {
    saves().save(MAX_UNLOCKED_LEVEL_PPK, maxUnlockedLevel);
  }
}

void LevelScroller::BuildPage(Entity& page, int firstRecord, const SolvedWindow& solved,
                              int required) {
  const platform::Transform& buttons = page.transform();
  for (size_t i = 0; i < buttons.childCount(); ++i) {
    Entity& button = buttons.child(i).entity();
    const auto record = static_cast<size_t>(firstRecord) + i;
    if (record >= data.size()) {
      button.setActive(false);
      continue;
    }
    int level = 0;
    // The number comes from the record, not from its place in the file. A piece that does not
    // decode hides its own button, and the loop goes on with the next record.
    try {
      level = FromJsonLine(data[record]).levelNumber;
    } catch (const LevelFormatError& error) {
      platform::log::warning("Piece " + std::to_string(record + 1) +
                             " of the level file is not a level record (" + error.problem() +
                             "); the menu leaves its button out.");
      button.setActive(false);
      continue;
    }
    setLabel(button, std::to_string(level));
    auto* controller = button.getComponent<LevelButtonController>();
    ui::Image* image = thumbnailOf(button, "Mask/Image");
    // A solved level without a readable end picture goes on below like an unsolved one, with a
    // stock picture and no solved mark.
    if (image && PutOwnPicture(*image, level)) {
      setShown(button, "imgSolved", true);
      setShown(button, "Lock", false);
      // Set without comparing: it is the level of the open button built last, which is the highest
      // one when the records go up in number.
      maxUnlockedLevel = level;
      continue;
    }
    if (image) {
      PutStockPicture(*image, level);
    }
    setShown(button, "imgSolved", false);
    // Levels up to 6 are open from the start, as are those up to the end of the window holding the
    // highest solved level. The next pack opens once `recent` has enough levels: with highest 8
    // and 6 to a pack, levels 13 to 18 wait for `required` solved levels from 6 upwards.
    bool open = level < 7 || level <= maxUnlockedLevel || level <= solved.windowEnd;
    if (!open && level <= solved.nextEnd) {
      open = required <= static_cast<int>(solved.recent.size());
    }
    if (open) {
      if (controller) {
        controller->isLocked = false;
      }
      setShown(button, "Lock", false);
      if (image) {
        image->setColor(kWhite);
      }
      maxUnlockedLevel = level;
    } else {
      if (controller) {
        controller->isLocked = true;
      }
      if (image) {
        image->setColor(lockedColor);
      }
    }
  }
}

void LevelScroller::BuildPackButton(Entity& button, int pack, int packs) {
  const int first = LEVELS_PER_PACK * (pack - 1) + 1;
  const std::string label = PackLabel(pack, packs, static_cast<int>(data.size()));
  // Taken from the label, so the lock follows the range the player sees. The value needs no test
  // because PackLabel ends in a number, and the first "-" is the separator as `first` is at least
  // 1.
  const int last = *decimal(std::string_view(label).substr(label.find('-') + 1));
  setLabel(button, label);
  ui::Image* image = thumbnailOf(button, "MainImg/Mask/Image");
  if (image && !PutOwnPicture(*image, first)) {
    PutStockPicture(*image, first);
  }
  // A short last pack, or a lone pack of fewer than six levels (labelled 1-6 all the same),
  // opens once the levels it really holds are open.
  const bool locked = maxUnlockedLevel < std::min(last, static_cast<int>(data.size()));
  setShown(button, "Lock", locked);
  if (image) {
    image->setColor(locked ? lockedColor : kWhite);
  }
  if (auto* controller = button.getComponent<LevelPackController>()) {
    controller->isLocked = locked;
  }
}

bool LevelScroller::PutOwnPicture(ui::Image& image, int level) const {
  // Tested first, so that a picture on disk for a level not in the solved list is not shown.
  if (!LevelManager::IsLevelSolved(level)) {
    return false;
  }
  const std::filesystem::path file =
      platform::Storage::current().dataFolder() / (std::to_string(level) + ".png");
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) {
    return false;
  }
  std::string error;
  std::shared_ptr<const platform::Sprite> picture =
      Thumbnails::Load(file, thumbnailHeight(image), &error);
  if (!picture) {
    platform::log::warning("The end picture " + file.string() + " of level " +
                           std::to_string(level) + " cannot be read (" + error +
                           "); the menu shows the level's stock picture.");
    return false;
  }
  fitThumbnail(image, std::move(picture));
  return true;
}

void LevelScroller::PutStockPicture(ui::Image& image, int level) const {
  // Looked up quietly: until a level's stock picture is made, its button is a clean card.
  const std::filesystem::path file =
      platform::Storage::current().resources().root() /
      (std::string(STOCK_PICTURE_PREFIX) + std::to_string(level) + ".png");
  std::shared_ptr<const platform::Sprite> picture;
  std::error_code missing;
  if (std::filesystem::is_regular_file(file, missing)) {
    std::string error;
    picture = Thumbnails::Load(file, thumbnailHeight(image), &error);
    if (!picture) {
      platform::log::warning("The stock picture " + file.string() + " cannot be read (" + error +
                             ").");
    }
  }
  // A missing and an unreadable file both arrive here with a null picture, and missingPicture
  // takes its place.
  fitThumbnail(image, picture ? picture : missingPicture);
}

void LevelScroller::ScrollToSelectedPack() {
  Entity* pagesHolder = levelDetailContent.get();
  auto* grid = pagesHolder ? pagesHolder->getComponent<ui::GridLayout>() : nullptr;
  auto* rect = pagesHolder ? pagesHolder->getComponent<ui::RectTransform>() : nullptr;
  const int pageSize = childCount(buttonGroupPrefab);
  if (!grid || !rect || pageSize == 0) {
    return;
  }
  const float pages = std::ceil(static_cast<float>(data.size()) / static_cast<float>(pageSize));
  const float cell = grid->cellSize().x;
  const float spacing = grid->spacing().x;
  // For example, 3 pages of 600 with a spacing of 20 give 2 * 600 + 3 * 20 = 1260.
  rect->setSize({(pages - 1) * cell + pages * spacing, rect->size().y});
  // levelSnapped works as a number counted from 0: with 6 to a pack, 0 to 5 give the first page
  // and 6 the second. The pack number serves as the page number, which holds when a page has
  // LEVELS_PER_PACK buttons.
  const int pack = levelSnapped / LEVELS_PER_PACK;
  rect->setLocalPosition({-(cell + spacing) * static_cast<float>(pack), 0});
  DisableInvisiblePages();
}

void LevelScroller::DisableInvisiblePages() {
  ui::ScrollView* view = levelDetailScrollview.get();
  if (auto* paging = view ? view->getComponent<BetterScrollview>() : nullptr) {
    // An index below 0 makes the view work out the page from the content's position, so the
    // position has to be set before this runs.
    paging->DisableInvisibleItems(-1);
  }
}

}  // namespace Inkworks
