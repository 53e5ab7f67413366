#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/kit/desktop/leaderboard_book.h: only src/platform may include backend headers"
#endif

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/kit/game_service.h"

struct sqlite3;

namespace platform::kit {

// The desktop's leaderboards: one SQLite file of the kit's own, holding each player's best
// value per board with the date it was set, and whether the local player left signed in.
class LeaderboardBook {
 public:
  static constexpr std::string_view kFileName = "leaderboards.sqlite";

  // Opens or makes the file. A file that is not a book of ours is moved aside (one log line)
  // and a fresh one takes its place. Null, logged, when no file can be used: the boards then
  // keep nothing.
  static std::unique_ptr<LeaderboardBook> open(const std::filesystem::path& file);
  // Where the run's book lives; empty without storage.
  static std::filesystem::path fileInDataFolder();

  ~LeaderboardBook();
  LeaderboardBook(const LeaderboardBook&) = delete;
  LeaderboardBook& operator=(const LeaderboardBook&) = delete;

  // Keeps `value` as the player's best on the board unless their best is already as high.
  void submit(std::string_view board, std::string_view player, std::int64_t value);
  // Best first; equal values by the earlier date.
  std::vector<LeaderboardEntry> entries(std::string_view board) const;

  bool wasSignedIn() const;
  void rememberSignedIn(bool signedIn);

 private:
  explicit LeaderboardBook(sqlite3* db) : db_(db) {}

  sqlite3* db_;
};

}  // namespace platform::kit
