#include "platform/storage/save_store.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Member order matters: the statements are finalized before the connection closes.
struct Database {
  Connection db;
  Statement select;
  Statement upsert;
};

enum class Outcome { Ok, Unusable, Failed };

struct OpenResult {
  Outcome outcome = Outcome::Failed;
  std::string reason;
  Database database;
};

// Bumped only together with a migration of older files (and the user_version set below).
constexpr int kSchemaVersion = 1;

constexpr const char* kSelectSql = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

template <SaveValue T>
constexpr SaveType typeOf() {
  if constexpr (std::same_as<T, std::int32_t>) {
    return SaveType::Int;
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return SaveType::Long;
  } else if constexpr (std::same_as<T, float>) {
    return SaveType::Float;
  } else if constexpr (std::same_as<T, bool>) {
    return SaveType::Bool;
  } else if constexpr (std::same_as<T, std::string>) {
    return SaveType::Text;
  } else {
    return SaveType::Color;
  }
}

std::string typeName(std::int64_t code) {
  switch (static_cast<SaveType>(code)) {
    case SaveType::Int:
      return "int";
    case SaveType::Long:
      return "long";
    case SaveType::Float:
      return "float";
    case SaveType::Bool:
      return "bool";
    case SaveType::Text:
      return "text";
    case SaveType::Color:
      return "color";
  }
  return "unknown type " + std::to_string(code);
}

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe(sqlite3* db, int code) {
  return std::string(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (code " +
         std::to_string(code) + ")";
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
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

// Colours are stored as four little-endian float32 bit patterns, the same on every machine.
std::array<unsigned char, 16> encodeColor(const Color& color) {
  std::array<unsigned char, 16> bytes{};
  const std::array<float, 4> channels{color.r, color.g, color.b, color.a};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    auto bits = std::bit_cast<std::uint32_t>(channels[i]);
    for (std::size_t b = 0; b < 4; ++b) {
      bytes[i * 4 + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
  }
  return bytes;
}

Color decodeColor(const unsigned char* bytes) {
  std::array<float, 4> channels{};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      bits |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
    }
    channels[i] = std::bit_cast<float>(bits);
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

int bindValue(sqlite3_stmt* statement, int index, const auto& value) {
  using T = std::decay_t<decltype(value)>;
  if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>) {
    return sqlite3_bind_int64(statement, index, value);
  } else if constexpr (std::same_as<T, bool>) {
    return sqlite3_bind_int(statement, index, value ? 1 : 0);
  } else if constexpr (std::same_as<T, float>) {
    return sqlite3_bind_double(statement, index, value);
  } else if constexpr (std::same_as<T, std::string>) {
    return bindText(statement, index, value);
  } else {
    auto bytes = encodeColor(value);
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
  }
}

// nullopt when the stored value does not have the shape its type code promises.
template <SaveValue T>
std::optional<T> readValue(sqlite3_stmt* statement, int column) {
  int storage = sqlite3_column_type(statement, column);
  if constexpr (std::same_as<T, std::int32_t>) {
    if (storage != SQLITE_INTEGER) {
      return std::nullopt;
    }
    sqlite3_int64 value = sqlite3_column_int64(statement, column);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::same_as<T, std::int64_t>) {
    if (storage != SQLITE_INTEGER) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
  } else if constexpr (std::same_as<T, bool>) {
    if (storage != SQLITE_INTEGER) {
      return std::nullopt;
    }
    return sqlite3_column_int64(statement, column) != 0;
  } else if constexpr (std::same_as<T, float>) {
    // SQLite turns a bound NaN into NULL.
    if (storage == SQLITE_NULL) {
      return std::numeric_limits<float>::quiet_NaN();
    }
    if (storage != SQLITE_FLOAT) {
      return std::nullopt;
    }
    return static_cast<float>(sqlite3_column_double(statement, column));
  } else if constexpr (std::same_as<T, std::string>) {
    if (storage != SQLITE_TEXT) {
      return std::nullopt;
    }
    const auto* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    if (text == nullptr) {
      return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
  } else {
    if (storage != SQLITE_BLOB || sqlite3_column_bytes(statement, column) != 16) {
      return std::nullopt;
    }
    return decodeColor(static_cast<const unsigned char*>(sqlite3_column_blob(statement, column)));
  }
}

// Runs a statement that yields at most one row and returns its first column as text.
// Sets `code` to the SQLite result of the failing step, or SQLITE_OK.
std::optional<std::string> queryText(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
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

// Failures that mean the bytes are bad make the file Unusable (moved aside); anything else
// (permissions, disk, locks) is Failed, and the file is left where it is.
OpenResult fail(sqlite3* db, int code, std::string_view what) {
  OpenResult result;
  result.outcome = isCorruption(code) ? Outcome::Unusable : Outcome::Failed;
  result.reason = std::string(what) + ": " + describe(db, code);
  return result;
}

OpenResult unusable(std::string reason) {
  OpenResult result;
  result.outcome = Outcome::Unusable;
  result.reason = std::move(reason);
  return result;
}

OpenResult openDatabase(const fs::path& file, bool create) {
  sqlite3* raw = nullptr;
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Connection db(raw);
  if (code != SQLITE_OK) {
    return fail(db.get(), code, "cannot open");
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), 2000);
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

  Database database{std::move(db), nullptr, nullptr};
  // Preparing against a table of the same name but another shape fails.
  auto prepare = [&database](const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int result =
        sqlite3_prepare_v3(database.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return result;
  };
  if (!fresh) {
    for (auto [sql, statement] :
         {std::pair{kSelectSql, &database.select}, std::pair{kUpsertSql, &database.upsert}}) {
      if (code = prepare(sql, *statement); code != SQLITE_OK) {
        return unusable("unexpected schema: " + describe(database.db.get(), code));
      }
    }
  }

  sqlite3* connection = database.db.get();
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
      code = prepare(kSelectSql, database.select);
    }
    if (code == SQLITE_OK) {
      code = prepare(kUpsertSql, database.upsert);
    }
    if (code != SQLITE_OK) {
      OpenResult result = fail(connection, code, "cannot create the table");
      sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
      result.outcome = Outcome::Failed;
      return result;
    }
  }

  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
  OpenResult result;
  result.outcome = Outcome::Ok;
  result.database = std::move(database);
  return result;
}

bool pathTaken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), size);
}

// A name that neither the file nor its -wal/-shm companions would collide with.
std::optional<fs::path> quarantineName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + timeStamp();
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    fs::path candidate =
        attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
    if (!pathTaken(candidate) && !pathTaken(withSuffix(candidate, "-wal")) &&
        !pathTaken(withSuffix(candidate, "-shm"))) {
      return candidate;
    }
  }
  return std::nullopt;
}

// The companions keep their suffix, so SQLite can open the quarantined set as it was.
bool moveAside(const fs::path& file, const std::string& reason) {
  auto target = quarantineName(file);
  std::error_code error;
  if (target) {
    fs::rename(file, *target, error);
  }
  if (!target || error) {
    log::error("SaveStore: " + file.string() + " is unusable (" + reason +
               ") and could not be moved aside" + (error ? ": " + error.message() : "") +
               "; saves to it are off for this session");
    return false;
  }
  for (std::string_view suffix : {"-wal", "-shm"}) {
    fs::path companion = withSuffix(file, suffix);
    if (pathTaken(companion)) {
      std::error_code companionError;
      fs::rename(companion, withSuffix(*target, suffix), companionError);
    }
  }
  log::error("SaveStore: " + file.string() + " is unusable (" + reason + "); moved it to " +
             target->string() + "; starting over with an empty store");
  return true;
}

bool validFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

struct SaveStore::Impl {
  fs::path folder;
  std::map<std::string, Database, std::less<>> open;
  // Files that failed for reasons other than their content; not retried this session.
  std::set<std::string, std::less<>> failed;

  fs::path fileOf(std::string_view fileName) const {
    return folder / (std::string(fileName) + std::string(kExtension));
  }

  // The open database for a file, or null. Only `create` may bring a new file into being.
  Database* reach(std::string_view fileName, bool create) {
    if (!validFileName(fileName)) {
      log::error("SaveStore: refused file name '" + std::string(fileName) + "'");
      return nullptr;
    }
    if (auto found = open.find(fileName); found != open.end()) {
      return &found->second;
    }
    if (failed.contains(fileName)) {
      return nullptr;
    }
    const fs::path file = fileOf(fileName);
    if (!create && !pathTaken(file)) {
      return nullptr;
    }
    if (create) {
      std::error_code error;
      fs::create_directories(folder, error);
    }
    OpenResult result = openDatabase(file, create);
    if (result.outcome == Outcome::Unusable) {
      // openDatabase has already closed its connection, so nothing holds the file.
      if (!moveAside(file, result.reason)) {
        failed.emplace(fileName);
        return nullptr;
      }
      if (!create) {
        return nullptr;
      }
      result = openDatabase(file, true);
    }
    if (result.outcome != Outcome::Ok) {
      log::error("SaveStore: cannot use " + file.string() + ": " + result.reason);
      failed.emplace(fileName);
      return nullptr;
    }
    return &open.emplace(std::string(fileName), std::move(result.database)).first->second;
  }
};

SaveStore::SaveStore(fs::path folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(folder);
  std::error_code error;
  fs::create_directories(impl_->folder, error);
  if (error) {
    log::error("SaveStore: cannot create " + impl_->folder.string() + ": " + error.message());
  }
}

SaveStore::~SaveStore() = default;
SaveStore::SaveStore(SaveStore&&) noexcept = default;
SaveStore& SaveStore::operator=(SaveStore&&) noexcept = default;

const fs::path& SaveStore::folder() const {
  return impl_->folder;
}

fs::path SaveStore::filePath(std::string_view fileName) const {
  return impl_->fileOf(fileName);
}

template <SaveValue T>
std::optional<T> SaveStore::tryLoad(std::string_view key, std::string_view fileName) {
  Database* database = impl_->reach(fileName, false);
  if (database == nullptr) {
    return std::nullopt;
  }
  sqlite3_stmt* statement = database->select.get();
  StatementUse use(statement);
  bindText(statement, 1, key);
  int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) {
    return std::nullopt;
  }
  if (code != SQLITE_ROW) {
    log::error("SaveStore: cannot read key '" + std::string(key) + "' from " +
               impl_->fileOf(fileName).string() + ": " + describe(database->db.get(), code));
    return std::nullopt;
  }
  std::int64_t saved = sqlite3_column_int64(statement, 0);
  constexpr SaveType asked = typeOf<T>();
  if (saved != static_cast<std::int64_t>(asked)) {
    log::warning("SaveStore: key '" + std::string(key) + "' in " + std::string(fileName) +
                 " was saved as " + typeName(saved) + " but read as " +
                 typeName(static_cast<std::int64_t>(asked)) + "; treating it as absent");
    return std::nullopt;
  }
  auto value = readValue<T>(statement, 1);
  if (!value) {
    log::warning("SaveStore: key '" + std::string(key) + "' in " + std::string(fileName) +
                 " holds a damaged " + typeName(saved) + " value; treating it as absent");
  }
  return value;
}

bool SaveStore::keyExists(std::string_view key, std::string_view fileName) {
  Database* database = impl_->reach(fileName, false);
  if (database == nullptr) {
    return false;
  }
  sqlite3_stmt* statement = database->select.get();
  StatementUse use(statement);
  bindText(statement, 1, key);
  return sqlite3_step(statement) == SQLITE_ROW;
}

template <SaveValue T>
bool SaveStore::save(std::string_view key, std::string_view fileName, const T& value) {
  Database* database = impl_->reach(fileName, true);
  if (database == nullptr) {
    log::error("SaveStore: key '" + std::string(key) + "' was not saved: " + std::string(fileName) +
               " is unavailable");
    return false;
  }
  sqlite3_stmt* statement = database->upsert.get();
  StatementUse use(statement);
  // Outside an explicit transaction, this one statement commits (and syncs) by itself.
  int code = bindText(statement, 1, key);
  if (code == SQLITE_OK) {
    code = sqlite3_bind_int(statement, 2, static_cast<int>(typeOf<T>()));
  }
  if (code == SQLITE_OK) {
    code = bindValue(statement, 3, value);
  }
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
  }
  if (code != SQLITE_DONE) {
    log::error("SaveStore: key '" + std::string(key) + "' was not saved to " +
               impl_->fileOf(fileName).string() + ": " + describe(database->db.get(), code));
    return false;
  }
  return true;
}

#define INKWORKS_SAVE_VALUE(T)                                                         \
  template std::optional<T> SaveStore::tryLoad<T>(std::string_view, std::string_view); \
  template bool SaveStore::save<T>(std::string_view, std::string_view, const T&);

INKWORKS_SAVE_VALUE(std::int32_t)
INKWORKS_SAVE_VALUE(std::int64_t)
INKWORKS_SAVE_VALUE(float)
INKWORKS_SAVE_VALUE(bool)
INKWORKS_SAVE_VALUE(std::string)
INKWORKS_SAVE_VALUE(Color)

#undef INKWORKS_SAVE_VALUE

}  // namespace platform
