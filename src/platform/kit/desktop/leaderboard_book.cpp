/*
 * Keeps each player's best score per board, and one sign-in flag, in a single SQLite file. Opening
 * connects, judges the file by reading it, and then uses it, fills it with tables, or has it moved
 * aside and tries once more with a new one. The resulting object owns the raw connection until its
 * destructor closes it. Each read or write prepares its own statement and frees it on return. A
 * failed write is logged and dropped; a query that cannot be prepared gives an empty or false
 * answer.
 */
#include "platform/kit/desktop/leaderboard_book.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/file_quarantine.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

// Bumped only together with a migration of older files.
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
// The view shows the top of a board; a desktop has few players anyway.
constexpr int kShownEntries = 50;

// The user_version set here must equal kSchemaVersion, or shapeOf() would call the file foreign on
// the next start. The ON CONFLICT clause of kSubmitSql relies on the primary key over board and
// player.
constexpr const char* kCreateSql =
    "CREATE TABLE scores(board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,"
    "  date TEXT NOT NULL, PRIMARY KEY(board, player));"
    "CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";
// Only a higher value replaces a player's best, and it brings its own date.
constexpr const char* kSubmitSql =
    "INSERT INTO scores(board, player, value, date) "
    "VALUES(?1, ?2, ?3, strftime('%Y-%m-%d %H:%M:%S', 'now')) "
    "ON CONFLICT(board, player) DO UPDATE SET value = excluded.value, date = excluded.date "
    "WHERE excluded.value > scores.value";
// Dates are year-first text of fixed width, so sorting them as text sorts them by time; the name
// settles scores set within the same second.
constexpr const char* kEntriesSql =
    "SELECT player, value, date FROM scores WHERE board = ?1 "
    "ORDER BY value DESC, date ASC, player ASC LIMIT ?2";
constexpr const char* kSignedInSql = "SELECT value FROM profile WHERE key = 'signed_in'";
constexpr const char* kRememberSql =
    "INSERT INTO profile(key, value) VALUES('signed_in', ?1) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Null when the SQL cannot be prepared. It logs nothing because shapeOf() also runs it on files
// that may not be databases.
Statement prepareQuietly(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// Only for a book already judged ours, where a failure is news.
Statement prepare(sqlite3* db, const char* sql) {
  Statement statement = prepareQuietly(db, sql);
  if (!statement) {
    log::error(std::string("leaderboards: ") + sqlite3_errmsg(db));
  }
  return statement;
}

// An empty view may hold a null pointer, which would bind as SQL NULL and be refused by the NOT
// NULL columns, so it gets a literal instead. SQLITE_TRANSIENT makes SQLite copy the text, so the
// view need not outlive the call.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Nullopt when the query fails, an empty string when it has no row, otherwise the first column of
// the first row. Numbers arrive as text, so a user_version of 1 reads as "1".
std::optional<std::string> queryText(sqlite3* db, const char* sql) {
  Statement statement = prepareQuietly(db, sql);
  if (!statement) {
    return std::nullopt;
  }
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) {
    return std::string();
  }
  if (code != SQLITE_ROW) {
    return std::nullopt;
  }
  return columnText(statement.get(), 0);
}

enum class Shape { Ours, Empty, Foreign };

// Whether the file is a book of ours, an empty file to fill, or anything else; every check
// only reads, so a rejected file keeps the bytes it was found with.
Shape shapeOf(sqlite3* db, std::string& reason) {
  const std::optional<std::string> check = queryText(db, "PRAGMA quick_check");
  if (!check || *check != "ok") {
    reason = check ? "integrity check failed: " + *check : sqlite3_errmsg(db);
    return Shape::Foreign;
  }
  const std::optional<std::string> version = queryText(db, "PRAGMA user_version");
  const std::optional<std::string> tables = queryText(db, "SELECT count(*) FROM sqlite_schema");
  if (version && *version == std::to_string(kSchemaVersion)) {
    return Shape::Ours;
  }
  // A file SQLite has just made has version 0 and no tables. Another program's database may also
  // have version 0, but its tables give it away.
  if (version && *version == "0" && tables && *tables == "0") {
    return Shape::Empty;
  }
  reason =
      version ? "not a leaderboard file (schema version " + *version + ")" : sqlite3_errmsg(db);
  return Shape::Foreign;
}

Connection connect(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.string().c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the code is
  // checked; otherwise the early return would leak it.
  Connection db(raw);
  if (code != SQLITE_OK) {
    log::error("leaderboards: cannot open " + file.string() + ": " +
               (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code)));
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return db;
}

}  // namespace

std::unique_ptr<LeaderboardBook> LeaderboardBook::open(const std::filesystem::path& file) {
  Connection db = connect(file);
  if (!db) {
    return nullptr;
  }
  std::string reason;
  Shape shape = shapeOf(db.get(), reason);
  if (shape == Shape::Foreign) {
    // The connection must let go of the file before the move: an open handle can block a rename on
    // Windows, and elsewhere would stay with the moved file.
    db.reset();
    std::string error;
    if (!moveAside(file, reason, error, "leaderboards")) {
      log::error("leaderboards: " + error + "; the boards keep nothing this run");
      return nullptr;
    }
    db = connect(file);
    // If the second connect fails, Foreign keeps the null connection away from kCreateSql and
    // leads to the null return below.
    shape = db ? shapeOf(db.get(), reason) : Shape::Foreign;
  }
  if (shape == Shape::Empty &&
      sqlite3_exec(db.get(), kCreateSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    log::error("leaderboards: cannot make " + file.string() + ": " + sqlite3_errmsg(db.get()));
    return nullptr;
  }
  if (shape == Shape::Foreign) {
    return nullptr;
  }
  return std::unique_ptr<LeaderboardBook>(new LeaderboardBook(db.release()));
}

std::filesystem::path LeaderboardBook::fileInDataFolder() {
  return Storage::exists() ? Storage::current().dataFolder() / kFileName : std::filesystem::path();
}

LeaderboardBook::~LeaderboardBook() {
  sqlite3_close_v2(db_);
}

// With a best of 120, submitting 90 or 120 changes nothing yet still ends in SQLITE_DONE, so no
// error is logged; submitting 150 replaces both value and date.
void LeaderboardBook::submit(std::string_view board, std::string_view player, std::int64_t value) {
  Statement statement = prepare(db_, kSubmitSql);
  if (!statement) {
    return;
  }
  bindText(statement.get(), 1, board);
  bindText(statement.get(), 2, player);
  sqlite3_bind_int64(statement.get(), 3, value);
  if (sqlite3_step(statement.get()) != SQLITE_DONE) {
    log::error(std::string("leaderboards: the score was not kept: ") + sqlite3_errmsg(db_));
  }
}

// At most kShownEntries rows come back, so a player ranked 51st is not among them.
std::vector<LeaderboardEntry> LeaderboardBook::entries(std::string_view board) const {
  std::vector<LeaderboardEntry> found;
  Statement statement = prepare(db_, kEntriesSql);
  if (!statement) {
    return found;
  }
  bindText(statement.get(), 1, board);
  sqlite3_bind_int(statement.get(), 2, kShownEntries);
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    found.push_back({columnText(statement.get(), 0), sqlite3_column_int64(statement.get(), 1),
                     columnText(statement.get(), 2)});
  }
  return found;
}

// Also false when no sign-in was ever stored or the query fails, since neither yields "1".
bool LeaderboardBook::wasSignedIn() const {
  const std::optional<std::string> value = queryText(db_, kSignedInSql);
  return value && *value == "1";
}

void LeaderboardBook::rememberSignedIn(bool signedIn) {
  Statement statement = prepare(db_, kRememberSql);
  if (!statement) {
    return;
  }
  sqlite3_bind_int(statement.get(), 1, signedIn ? 1 : 0);
  if (sqlite3_step(statement.get()) != SQLITE_DONE) {
    log::error(std::string("leaderboards: the sign-in was not remembered: ") + sqlite3_errmsg(db_));
  }
}

}  // namespace platform::kit
