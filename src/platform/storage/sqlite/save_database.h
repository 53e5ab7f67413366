#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/storage/sqlite/save_database.h: only src/platform may include backend headers"
#endif

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/save_value.h"

namespace platform {

// One save file as an open SQLite database: a table of typed entries by key, and the
// statements that read and write it, prepared once. Saves commit and sync before they return.
class SaveDatabase {
 public:
  // Create: read-write, making the file when it is missing. Existing: read-write, the file must
  // exist. ReadOnly: reads only, for a file or folder that refuses writes.
  enum class Access { Create, Existing, ReadOnly };

  // Unusable: the bytes are not a save database of ours, and the file may be moved aside.
  // Failed: anything else (permissions, disk, locks); the file is left where it is.
  enum class Outcome { Ok, Unusable, Failed };

  struct Opened {
    Outcome outcome = Outcome::Failed;
    std::string reason;
    std::unique_ptr<SaveDatabase> database;  // set when Ok
  };

  // Checks the file only by reading it, in one read transaction, before anything is written,
  // so a rejected file keeps the bytes it was found with, and closes it again when it is
  // rejected. An empty file gets its table in a write transaction that looks again, so two
  // processes creating one store both end up using it. Only Create may make a new file.
  static Opened open(const std::filesystem::path& file, Access access);

  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // The entry under `key` into `entry` (nullopt when absent); false with the reason in `error`
  // when it could not be read.
  bool find(std::string_view key, std::optional<SavedEntry>& entry, std::string& error);
  // Whether the key holds anything; a failed read counts as no.
  bool contains(std::string_view key);
  // False when the file (or its folder) refuses writes: store and storeMax then fail.
  bool writable() const;
  // Writes the entry, replacing what the key held; false with the reason in `error`.
  bool store(std::string_view key, SaveType type, const SavedCell& value, std::string& error);
  // Writes a Long that is the larger of `value` and the Long the key holds, in one statement,
  // so no other process's larger value is ever lowered; a key of another type is replaced.
  bool storeMax(std::string_view key, std::int64_t value, std::string& error);

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

  SaveDatabase(Connection db, bool writable);
  // Opens `name` (a path or a file URI) with the given flags and checks it.
  static Opened openAs(const std::filesystem::path& file, const std::string& name, int flags);
  int prepare(const char* sql, Statement& statement);
  // Prepares every statement; false names the reason in `error`.
  bool prepareAll(std::string& error);
  bool run(sqlite3_stmt* statement, std::string& error);
  std::string describe(int code) const;

  // Member order matters: the statements are finalized before the connection closes.
  Connection db_;
  bool writable_;
  // All null while a read-only file has no table yet: it then reads as empty.
  Statement select_;
  Statement upsert_;
  Statement upsertMax_;
};

}  // namespace platform
