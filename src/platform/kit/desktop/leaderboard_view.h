#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/kit/desktop/leaderboard_view.h: only src/platform may include backend headers"
#endif

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/kit/game_service.h"
#include "platform/ui/animator.h"

namespace platform::kit {

// What the leaderboard view shows: each board with its entries, best first, and whose row to
// mark (nobody's when empty).
struct LeaderboardContent {
  struct Board {
    std::string name;
    std::vector<LeaderboardEntry> entries;
  };
  std::vector<Board> boards;
  std::string player;
};

// The desktop's own leaderboard view: a modal card over a dimmed screen with every board's
// top rows, the player's row marked (brought in at its rank when it is below the top), and a
// close button. Drawn on a canvas of its own, just under the alerts, kept across scene loads.
class LeaderboardView : public Component {
 public:
  static constexpr int kSortOrder = 990;
  // The rows shown of a board.
  static constexpr int kRowsShown = 5;

  static LeaderboardView& open(World& world, const LeaderboardContent& content);

  // Bound to the close button.
  void close();

 private:
  Sequence CRClose();

  Ref<ui::Animator> card_;
  bool closing_ = false;
};

}  // namespace platform::kit
