/*
 * Builds a modal card of leaderboards from a finished set of scores and takes it down again on
 * close. The layout is made in one pass: the card's height is summed first, then title, boards and
 * button are placed inside it from the same constants, so a change to the height sum must be
 * matched in the placement. Closing plays the pop-out clip and then destroys the canvas that
 * carries everything.
 */
#include "platform/kit/desktop/leaderboard_view.h"

#include <algorithm>
#include <optional>

#include "platform/core/entity.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stock_clips.h"

namespace platform::kit {
namespace {

using ui::RectDef;

constexpr float kCardWidth = 920;
constexpr float kPadding = 56;
constexpr float kInnerWidth = kCardWidth - 2 * kPadding;
constexpr float kTitleHeight = 84;
constexpr float kTitleSize = 62;
constexpr float kSubtitleHeight = 56;
constexpr float kSubtitleSize = 38;
constexpr float kGap = 36;
constexpr float kHeadingHeight = 72;
constexpr float kHeadingSize = 46;
constexpr float kRowHeight = 84;
constexpr float kRowTextSize = 40;
constexpr float kRankWidth = 80;
constexpr float kValueWidth = 240;
constexpr float kRowInset = 20;
constexpr float kButtonHeight = 132;
constexpr float kButtonWidth = 420;
// Fixed at 72 + 5 * 84 = 492 however few entries a board has, so the card's height depends only on
// the number of boards.
constexpr float kBoardHeight =
    kHeadingHeight + kRowHeight * static_cast<float>(LeaderboardView::kRowsShown);

// Takes every press on the view that misses its button, so nothing under it hears it.
class ModalBlocker final : public Component, public ui::PointerHandler {
 public:
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
};

// A shown row: the entry and its rank on the board, counted from 1.
struct Row {
  // Points into the content's own entries, so a row must not outlive the content passed to open().
  const LeaderboardEntry* entry;
  size_t rank;
};

// The top rows; when the player ranks below them, the last one gives way to theirs.
std::vector<Row> rowsOf(const LeaderboardContent::Board& board, const std::string& player) {
  std::vector<Row> rows;
  const size_t shown = std::min(board.entries.size(), size_t{LeaderboardView::kRowsShown});
  for (size_t i = 0; i < shown; ++i) {
    rows.push_back({&board.entries[i], i + 1});
  }
  // For a player not on the board this is end(), and the rank comes out one past the last; the
  // end() check below discards it.
  const auto mine = std::ranges::find(board.entries, player, &LeaderboardEntry::player);
  const auto rank = static_cast<size_t>(mine - board.entries.begin()) + 1;
  // A rank beyond the shown rows means the board has more than five entries, so rows is not empty
  // and back() is valid. A player ranked 9th turns ranks 1 to 5 into 1, 2, 3, 4, 9.
  if (!player.empty() && mine != board.entries.end() && rank > shown) {
    rows.back() = {&*mine, rank};
  }
  return rows;
}

void addRow(Entity& board, size_t index, const Row& row, bool marked) {
  const float top = kHeadingHeight + static_cast<float>(index) * kRowHeight;
  Entity& line = ui::createElement(board, "Row" + std::to_string(index),
                                   RectDef::pinned({0, 1}, {0, -top}, {kInnerWidth, kRowHeight}));
  if (marked) {
    // A copy, so lowering the alpha leaves the theme's own colour as it is.
    Color tint = ui::theme().button;
    tint.a = 0.22f;
    ui::createPanel(line, "Mark", RectDef::filling(4),
                    {.color = tint, .radius = 24, .shadow = false});
  }
  const ui::Font font = marked ? ui::Font::bold() : ui::Font::regular();
  // What the rank, the value and both insets leave: 808 - 80 - 240 - 40 = 448.
  const float nameWidth = kInnerWidth - kRankWidth - kValueWidth - 2 * kRowInset;
  ui::createLabel(line, "Rank",
                  RectDef::pinned({0, 0.5f}, {kRowInset, 0}, {kRankWidth, kRowHeight}),
                  {.text = std::to_string(row.rank),
                   .size = kRowTextSize,
                   .color = ui::theme().quietText,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleLeft});
  ui::createLabel(line, "Player",
                  RectDef::pinned({0, 0.5f}, {kRowInset + kRankWidth, 0}, {nameWidth, kRowHeight}),
                  {.text = row.entry->player,
                   .size = kRowTextSize,
                   .font = font,
                   .align = ui::TextAlign::MiddleLeft});
  ui::createLabel(line, "Value",
                  RectDef::pinned({1, 0.5f}, {-kRowInset, 0}, {kValueWidth, kRowHeight}),
                  {.text = std::to_string(row.entry->value),
                   .size = kRowTextSize,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleRight});
}

void addBoard(Entity& card, size_t index, float top, const LeaderboardContent::Board& board,
              const std::string& player) {
  // The top passed in is the board's upper edge, while fromTop() is given its centre, hence the
  // half height: the first board starts at 232 and is centred at 232 + 246 = 478.
  Entity& holder =
      ui::createElement(card, "Board" + std::to_string(index),
                        RectDef::fromTop(0, top + kBoardHeight / 2, {kInnerWidth, kBoardHeight}));
  ui::createLabel(holder, "Heading", RectDef::pinned({0, 1}, {0, 0}, {kInnerWidth, kHeadingHeight}),
                  {.text = board.name,
                   .size = kHeadingSize,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleLeft});
  // The message takes the first row's place, and the holder keeps its full height.
  if (board.entries.empty()) {
    ui::createLabel(
        holder, "Empty",
        RectDef::pinned({0, 1}, {kRowInset, -kHeadingHeight}, {kInnerWidth, kRowHeight}),
        {.text = "No scores yet",
         .size = kRowTextSize,
         .color = ui::theme().quietText,
         .align = ui::TextAlign::MiddleLeft});
    return;
  }
  const std::vector<Row> rows = rowsOf(board, player);
  for (size_t i = 0; i < rows.size(); ++i) {
    addRow(holder, i, rows[i], !player.empty() && rows[i].entry->player == player);
  }
}

}  // namespace

LeaderboardView& LeaderboardView::open(World& world, const LeaderboardContent& content) {
  Entity& canvas = ui::createCanvas(world, "Leaderboards", kSortOrder);
  canvas.keepAcrossLoads();
  auto& view = canvas.addComponent<LeaderboardView>();
  canvas.addComponent<ModalBlocker>();
  ui::createImage(canvas, "Scrim", RectDef::filling(), nullptr, ui::theme().scrim);

  const auto boards = static_cast<float>(content.boards.size());
  // Each board adds 36 + 492 = 528, so two boards make 196 + 1056 + 36 + 132 + 56 = 1476.
  const float height = kPadding + kTitleHeight + kSubtitleHeight + boards * (kGap + kBoardHeight) +
                       kGap + kButtonHeight + kPadding;
  Entity& card =
      ui::createPanel(canvas, "Card", RectDef::pinned({0.5f, 0.5f}, {}, {kCardWidth, height}));
  auto& cardAnimator = card.addComponent<ui::Animator>();
  // Both clips are added up front because they are played by name later: popIn at the end of
  // open(), popOut in CRClose().
  cardAnimator.addState(ui::clips::popIn());
  cardAnimator.addState(ui::clips::popOut());

  ui::createLabel(card, "Title",
                  RectDef::fromTop(0, kPadding + kTitleHeight / 2, {kInnerWidth, kTitleHeight}),
                  {.text = "Leaderboards", .size = kTitleSize, .font = ui::Font::bold()});
  ui::createLabel(
      card, "Subtitle",
      RectDef::fromTop(0, kPadding + kTitleHeight + kSubtitleHeight / 2,
                       {kInnerWidth, kSubtitleHeight}),
      {.text = content.player.empty() ? "Not signed in" : "Signed in as " + content.player,
       .size = kSubtitleSize,
       .color = ui::theme().quietText});
  // Moves down the card to each board's upper edge: from 196 to 232 for the first board, then to
  // 760 for the second.
  float top = kPadding + kTitleHeight + kSubtitleHeight;
  for (size_t i = 0; i < content.boards.size(); ++i) {
    top += kGap;
    addBoard(card, i, top, content.boards[i], content.player);
    top += kBoardHeight;
  }
  ui::Button& close = ui::createButton(
      card, "Close", RectDef::pinned({0.5f, 0}, {0, kPadding}, {kButtonWidth, kButtonHeight}),
      {.text = "Close"});
  close.onClick().bind(view, &LeaderboardView::close);

  view.card_ = Ref<ui::Animator>(&cardAnimator);
  cardAnimator.play(ui::clips::popIn()->name());
  return view;
}

void LeaderboardView::close() {
  // The button can be pressed again while the card pops out; a second sequence would destroy the
  // same canvas once more.
  if (closing_) {
    return;
  }
  closing_ = true;
  startSequence(CRClose());
}

Sequence LeaderboardView::CRClose() {
  if (ui::Animator* card = card_.get()) {
    card->play(ui::clips::popOut()->name());
  }
  // Without this wait the card would vanish before its clip had played. The blocker stays up
  // meanwhile, so presses still do not reach what lies beneath.
  co_await wait(ui::clips::popOut()->length());
  // This entity is the canvas, which also carries this component, so the destruction has to be the
  // last step.
  world().destroy(entity());
}

}  // namespace platform::kit
