#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/storage/sqlite/save_database.h: only src/platform may include backend headers"
#endif

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/save_value.h"

namespace platform {

// One save file as an open SQLite database: a table of typed entries by key, and the two
// statements that read and write it, prepared once. Saves commit and sync before they return.
class SaveDatabase {
 public:
  // Unusable: the bytes are not a save database of ours, and the file may be moved aside.
  // Failed: anything else (permissions, disk, locks); the file is left where it is.
  enum class Outcome { Ok, Unusable, Failed };

  struct Opened {
    Outcome outcome = Outcome::Failed;
    std::string reason;
    std::unique_ptr<SaveDatabase> database;  // set when Ok
  };

  // Checks the file only by reading it before anything is written, so a rejected file keeps
  // the bytes it was found with, and closes it again when it is rejected. Only `create` may
  // make a new file.
  static Opened open(const std::filesystem::path& file, bool create);

  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // The entry under `key` into `entry` (nullopt when absent); false with the reason in `error`
  // when it could not be read.
  bool find(std::string_view key, std::optional<SavedEntry>& entry, std::string& error);
  // Whether the key holds anything; a failed read counts as no.
  bool contains(std::string_view key);
  // Writes the entry, replacing what the key held; false with the reason in `error`.
  bool store(std::string_view key, SaveType type, const SavedCell& value, std::string& error);

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

  explicit SaveDatabase(Connection db);
  int prepare(const char* sql, Statement& statement);
  std::string describe(int code) const;

  // Member order matters: the statements are finalized before the connection closes.
  Connection db_;
  Statement select_;
  Statement upsert_;
};

}  // namespace platform
