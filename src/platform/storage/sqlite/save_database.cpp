#include "platform/storage/sqlite/save_database.h"

#include <utility>
#include <vector>

#include "platform/core/log.h"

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

}  // namespace

SaveDatabase::SaveDatabase(Connection db) : db_(std::move(db)) {}

SaveDatabase::~SaveDatabase() = default;

int SaveDatabase::prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return result;
}

std::string SaveDatabase::describe(int code) const {
  return errorText(db_.get(), code);
}

SaveDatabase::Opened SaveDatabase::open(const std::filesystem::path& file, bool create) {
  sqlite3* raw = nullptr;
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Connection db(raw);
  if (code != SQLITE_OK) {
    return fail(db.get(), code, "cannot open");
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file proves usable, closing must not fold its WAL into it: a file we move
  // aside keeps the bytes it was found with.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));

  // Every check that can reject the file only reads, so a rejected file is moved aside
  // exactly as it was found.
  auto check = queryText(db.get(), "PRAGMA quick_check", code);
  if (!check) {
    return fail(db.get(), code, "cannot read");
  }
  if (*check != "ok") {
    return unusable("integrity check failed: " + *check);
  }
  auto version = queryText(db.get(), "PRAGMA user_version", code);
  if (!version) {
    return fail(db.get(), code, "cannot read schema version");
  }
  const bool fresh = *version == "0";
  if (fresh) {
    // Version 0 is only ours to fill when nothing else has put tables in it.
    auto tables = queryText(db.get(), "SELECT count(*) FROM sqlite_schema", code);
    if (!tables) {
      return fail(db.get(), code, "cannot read the schema");
    }
    if (*tables != "0") {
      return unusable("it holds tables of another program");
    }
  } else if (*version != std::to_string(kSchemaVersion)) {
    return unusable("unknown schema version " + *version);
  }

  std::unique_ptr<SaveDatabase> database(new SaveDatabase(std::move(db)));
  // Preparing against a table of the same name but another shape fails.
  if (!fresh) {
    for (auto [sql, statement] :
         {std::pair{kSelectSql, &database->select_}, std::pair{kUpsertSql, &database->upsert_}}) {
      if (code = database->prepare(sql, *statement); code != SQLITE_OK) {
        return unusable("unexpected schema: " + database->describe(code));
      }
    }
  }

  sqlite3* connection = database->db_.get();
  if (queryText(connection, "PRAGMA synchronous = FULL", code); code != SQLITE_OK) {
    return fail(connection, code, "cannot set synchronous");
  }
  auto mode = queryText(connection, "PRAGMA journal_mode = WAL", code);
  if (!mode) {
    return fail(connection, code, "cannot set journal mode");
  }
  if (*mode != "wal") {
    // Some file systems cannot share WAL memory; synchronous=FULL still keeps saves durable.
    log::warning("SaveStore: " + file.string() + " uses journal mode '" + *mode + "', not WAL");
  }
  if (fresh) {
    code = sqlite3_exec(connection,
                        "BEGIN IMMEDIATE;"
                        "CREATE TABLE entries("
                        "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                        "PRAGMA user_version = 1;"
                        "COMMIT;",
                        nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
      code = database->prepare(kSelectSql, database->select_);
    }
    if (code == SQLITE_OK) {
      code = database->prepare(kUpsertSql, database->upsert_);
    }
    if (code != SQLITE_OK) {
      Opened result = fail(connection, code, "cannot create the table");
      sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
      result.outcome = Outcome::Failed;
      return result;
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
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement);
  bindText(statement, 1, key);
  return sqlite3_step(statement) == SQLITE_ROW;
}

bool SaveDatabase::store(std::string_view key, SaveType type, const SavedCell& value,
                         std::string& error) {
  sqlite3_stmt* statement = upsert_.get();
  StatementUse use(statement);
  // Outside an explicit transaction, this one statement commits (and syncs) by itself.
  int code = bindText(statement, 1, key);
  if (code == SQLITE_OK) {
    code = sqlite3_bind_int(statement, 2, static_cast<int>(type));
  }
  if (code == SQLITE_OK) {
    code = bindCell(statement, 3, value);
  }
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
  }
  if (code != SQLITE_DONE) {
    error = describe(code);
    return false;
  }
  return true;
}

}  // namespace platform
