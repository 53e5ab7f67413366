#include "platform/storage/sqlite/save_database.h"

#include <cctype>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/file_quarantine.h"

namespace platform {
namespace {

// Bumped only together with a migration of older files (and the user_version set below).
constexpr int kSchemaVersion = 1;
// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSelectSql = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// ?2 is the Long type code. On the right of SET, type and value are the row's old ones.
constexpr const char* kUpsertMaxSql =
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = CASE "
    "WHEN type = excluded.type AND typeof(value) = 'integer' THEN max(value, excluded.value) "
    "ELSE excluded.value END";

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string errorText(sqlite3* db, int code) {
  return std::string(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (code " +
         std::to_string(code) + ")";
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

// The cell must outlive the statement's step: text is bound without a copy.
int bindCell(sqlite3_stmt* statement, int index, const SavedCell& cell) {
  if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  if (const auto* real = std::get_if<double>(&cell)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  if (const auto* text = std::get_if<std::string>(&cell)) {
    return bindText(statement, index, *text);
  }
  if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&cell)) {
    return sqlite3_bind_blob(statement, index, bytes->data(), static_cast<int>(bytes->size()),
                             SQLITE_TRANSIENT);
  }
  return sqlite3_bind_null(statement, index);
}

SavedCell readCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = sqlite3_column_text(statement, column);
      int size = sqlite3_column_bytes(statement, column);
      if (text == nullptr) {
        return std::string();
      }
      return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
      int size = sqlite3_column_bytes(statement, column);
      return bytes == nullptr ? std::vector<std::uint8_t>()
                              : std::vector<std::uint8_t>(bytes, bytes + size);
    }
    default:
      return std::monostate{};
  }
}

// Resets a cached statement however the caller leaves, so it never holds a read open.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Runs a statement that yields at most one row and returns its first column as text.
// Sets `code` to the SQLite result of the failing step, or SQLITE_OK.
std::optional<std::string> queryText(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
  if (code != SQLITE_OK) {
    return std::nullopt;
  }
  code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) {
    code = SQLITE_OK;
    return std::string();
  }
  if (code != SQLITE_ROW) {
    return std::nullopt;
  }
  code = SQLITE_OK;
  const auto* text = sqlite3_column_text(statement.get(), 0);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Failures that mean the bytes are bad make the file Unusable; anything else is Failed.
SaveDatabase::Opened fail(sqlite3* db, int code, std::string_view what) {
  SaveDatabase::Opened result;
  result.outcome =
      isCorruption(code) ? SaveDatabase::Outcome::Unusable : SaveDatabase::Outcome::Failed;
  result.reason = std::string(what) + ": " + errorText(db, code);
  return result;
}

SaveDatabase::Opened unusable(std::string reason) {
  SaveDatabase::Opened result;
  result.outcome = SaveDatabase::Outcome::Unusable;
  result.reason = std::move(reason);
  return result;
}

// What the file holds: a rejection in `outcome`, or nothing there and whether the file is
// still empty of our table.
struct Verdict {
  std::optional<SaveDatabase::Opened> outcome;
  bool fresh = false;
};

Verdict judge(sqlite3* db) {
  int code = SQLITE_OK;
  auto check = queryText(db, "PRAGMA quick_check", code);
  if (!check) {
    return {fail(db, code, "cannot read")};
  }
  if (*check != "ok") {
    return {unusable("integrity check failed: " + *check)};
  }
  auto version = queryText(db, "PRAGMA user_version", code);
  if (!version) {
    return {fail(db, code, "cannot read schema version")};
  }
  if (*version == std::to_string(kSchemaVersion)) {
    return {};
  }
  if (*version != "0") {
    return {unusable("unknown schema version " + *version)};
  }
  // Version 0 is only ours to fill when nothing else has put tables in it.
  auto tables = queryText(db, "SELECT count(*) FROM sqlite_schema", code);
  if (!tables) {
    return {fail(db, code, "cannot read the schema")};
  }
  if (*tables != "0") {
    return {unusable("it holds tables of another program")};
  }
  return {std::nullopt, true};
}

SaveDatabase::Opened ok() {
  SaveDatabase::Opened result;
  result.outcome = SaveDatabase::Outcome::Ok;
  return result;
}

// The switch needs the file to itself and, unlike a transaction, does not wait for it when
// another process is reading, so it waits here as long as a transaction would.
std::optional<std::string> switchToWal(sqlite3* db, int& code) {
  constexpr int kPauseMs = 5;
  for (int waited = 0;; waited += kPauseMs) {
    auto mode = queryText(db, "PRAGMA journal_mode = WAL", code);
    if (mode || (code & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) {
      return mode;
    }
    sqlite3_sleep(kPauseMs);
  }
}

// A failure to write the table says nothing about the bytes, so it never rejects the file.
SaveDatabase::Opened cannotCreate(sqlite3* db, int code) {
  SaveDatabase::Opened result = fail(db, code, "cannot create the table");
  result.outcome = SaveDatabase::Outcome::Failed;
  return result;
}

// Another process may have made the table since the file was judged fresh, so it is judged
// again under the write lock, and the table is made only when it is still missing.
SaveDatabase::Opened createTable(sqlite3* db) {
  if (int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      code != SQLITE_OK) {
    return cannotCreate(db, code);
  }
  Verdict verdict = judge(db);
  if (verdict.outcome || !verdict.fresh) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return verdict.outcome ? std::move(*verdict.outcome) : ok();
  }
  int code = sqlite3_exec(db,
                          "CREATE TABLE entries("
                          "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                          "PRAGMA user_version = 1;",
                          nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (code != SQLITE_OK) {
    SaveDatabase::Opened result = cannotCreate(db, code);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return ok();
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// A URI names the file so that open options can ride along; every byte but the plainest is
// escaped, so no '?' or '#' in the path can cut it short.
std::string fileUri(const std::filesystem::path& file, std::string_view options) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) != 0 ||
        std::string_view("/._-~").find(static_cast<char>(c)) != std::string_view::npos) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  uri += '?';
  uri += options;
  return uri;
}

}  // namespace

SaveDatabase::SaveDatabase(Connection db, bool writable)
    : db_(std::move(db)), writable_(writable) {}

SaveDatabase::~SaveDatabase() = default;

int SaveDatabase::prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return result;
}

// Preparing against a table of the same name but another shape fails.
bool SaveDatabase::prepareAll(std::string& error) {
  for (auto [sql, statement] : {std::pair{kSelectSql, &select_}, std::pair{kUpsertSql, &upsert_},
                                std::pair{kUpsertMaxSql, &upsertMax_}}) {
    if (int code = prepare(sql, *statement); code != SQLITE_OK) {
      error = describe(code);
      return false;
    }
  }
  return true;
}

std::string SaveDatabase::describe(int code) const {
  return errorText(db_.get(), code);
}

SaveDatabase::Opened SaveDatabase::open(const std::filesystem::path& file, Access access) {
  if (access != Access::ReadOnly) {
    int flags = SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
    return openAs(file, file.string(), flags);
  }
  Opened result = openAs(file, fileUri(file, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  // A WAL file is read through its -shm file, which a folder that refuses writes cannot get
  // when the last connection closed cleanly and removed it. Then there is no -wal either, and
  // the file alone is the whole store, so it can be read as unchanging. With a -wal left over,
  // that would hide its saves.
  if (result.outcome == Outcome::Failed && !pathTaken(withSuffix(file, "-wal"))) {
    Opened still =
        openAs(file, fileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (still.outcome != Outcome::Failed) {
      return still;
    }
  }
  return result;
}

SaveDatabase::Opened SaveDatabase::openAs(const std::filesystem::path& file,
                                          const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Connection db(raw);
  if (code != SQLITE_OK) {
    return fail(db.get(), code, "cannot open");
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file proves usable, closing must not fold its WAL into it: a file we move
  // aside keeps the bytes it was found with.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  // A read-write open of a file the system write-protects quietly reads only.
  const bool writable = sqlite3_db_readonly(db.get(), "main") == 0;

  // Every check that can reject the file only reads, in one snapshot, so a rejected file is
  // moved aside exactly as it was found, and another process's half-made store is never seen.
  if (code = sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr); code != SQLITE_OK) {
    return fail(db.get(), code, "cannot begin reading");
  }
  Verdict verdict = judge(db.get());
  sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (verdict.outcome) {
    return std::move(*verdict.outcome);
  }

  std::unique_ptr<SaveDatabase> database(new SaveDatabase(std::move(db), writable));
  std::string error;
  if (!verdict.fresh && !database->prepareAll(error)) {
    return unusable("unexpected schema: " + error);
  }

  sqlite3* connection = database->db_.get();
  if (writable) {
    if (queryText(connection, "PRAGMA synchronous = FULL", code); code != SQLITE_OK) {
      return fail(connection, code, "cannot set synchronous");
    }
    auto mode = switchToWal(connection, code);
    if (!mode) {
      return fail(connection, code, "cannot set journal mode");
    }
    if (*mode != "wal") {
      // Some file systems cannot share WAL memory; synchronous=FULL still keeps saves durable.
      log::warning("SaveStore: " + file.string() + " uses journal mode '" + *mode + "', not WAL");
    }
    if (verdict.fresh) {
      if (Opened created = createTable(connection); created.outcome != Outcome::Ok) {
        return created;
      }
      if (!database->prepareAll(error)) {
        return unusable("unexpected schema: " + error);
      }
    }
  }

  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
  Opened result;
  result.outcome = Outcome::Ok;
  result.database = std::move(database);
  return result;
}

bool SaveDatabase::find(std::string_view key, std::optional<SavedEntry>& entry,
                        std::string& error) {
  if (!select_) {
    entry.reset();
    return true;
  }
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement);
  bindText(statement, 1, key);
  int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) {
    entry.reset();
    return true;
  }
  if (code != SQLITE_ROW) {
    error = describe(code);
    return false;
  }
  entry = SavedEntry{sqlite3_column_int64(statement, 0), readCell(statement, 1)};
  return true;
}

bool SaveDatabase::contains(std::string_view key) {
  if (!select_) {
    return false;
  }
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement);
  bindText(statement, 1, key);
  return sqlite3_step(statement) == SQLITE_ROW;
}

bool SaveDatabase::writable() const {
  return writable_;
}

bool SaveDatabase::store(std::string_view key, SaveType type, const SavedCell& value,
                         std::string& error) {
  if (!writable_) {
    error = "the file is read-only";
    return false;
  }
  sqlite3_stmt* statement = upsert_.get();
  StatementUse use(statement);
  int code = bindText(statement, 1, key);
  if (code == SQLITE_OK) {
    code = sqlite3_bind_int(statement, 2, static_cast<int>(type));
  }
  if (code == SQLITE_OK) {
    code = bindCell(statement, 3, value);
  }
  if (code != SQLITE_OK) {
    error = describe(code);
    return false;
  }
  return run(statement, error);
}

bool SaveDatabase::storeMax(std::string_view key, std::int64_t value, std::string& error) {
  if (!writable_) {
    error = "the file is read-only";
    return false;
  }
  sqlite3_stmt* statement = upsertMax_.get();
  StatementUse use(statement);
  int code = bindText(statement, 1, key);
  if (code == SQLITE_OK) {
    code = sqlite3_bind_int(statement, 2, static_cast<int>(SaveType::Long));
  }
  if (code == SQLITE_OK) {
    code = sqlite3_bind_int64(statement, 3, value);
  }
  if (code != SQLITE_OK) {
    error = describe(code);
    return false;
  }
  return run(statement, error);
}

// Outside an explicit transaction, one statement commits (and syncs) by itself.
bool SaveDatabase::run(sqlite3_stmt* statement, std::string& error) {
  if (int code = sqlite3_step(statement); code != SQLITE_DONE) {
    error = describe(code);
    return false;
  }
  return true;
}

}  // namespace platform
