/*
 * Keeps typed key-value pairs in a map and mirrors each change into a SQLite table. Reads use the
 * map alone; the file is read just while opening. Open() connects, checks and loads; if the file
 * itself is bad it is moved aside and a new one is tried, and if that fails the object runs
 * without a database. Set and delete calls write to the database first and then change the map,
 * whatever the database answered, so a failed write shows up as a log entry and the new value
 * still holds for this run.
 */
#include "engine/storage/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMs = 1000;  // another game instance briefly holding the write lock

// A row fills at most the one value column that fits its type and leaves the others NULL. The type
// numbers are the variant's indexes, so reordering the alternatives would make existing files load
// wrongly.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"  // the Value alternative: 0 int, 1 float, 2 string
    " ivalue INTEGER, fvalue REAL, svalue TEXT"
    ") WITHOUT ROWID";
constexpr const char* SelectAllSql = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
// Unbound parameters count as NULL, so an update also wipes the old type's column: a key going
// from int 5 to string "a" ends with type 2, ivalue NULL and svalue "a".
constexpr const char* UpsertSql =
    "INSERT INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue,"
    " fvalue = excluded.fvalue, svalue = excluded.svalue";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";

struct DbCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so the text has to stay alive
// until the statement has been stepped and its bindings cleared; Run() does both before the
// caller's key and value go away.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null data pointer would bind SQL NULL; an empty view must stay an empty string.
    return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length because sqlite3_column_text() may convert the value,
    // and sqlite3_column_bytes() then gives the length of the converted form. The view dies with
    // the next step, reset or finalize of the statement, so callers copy it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Failures that say nothing about the file itself: the file is left alone.
bool IsTransient(int code) {
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Renames the unusable database and its companions out of the way; a leftover "-wal" would
// otherwise be replayed into the fresh database. Returns the new name, or nothing on failure.
std::optional<fs::path> MoveAside(const fs::path& file) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code ec;
    fs::path aside = WithSuffix(file, ".corrupt-" + stamp);
    // Two moves within one second would pick the same name, so a counter is added: with stamp 100
    // the names end in ".corrupt-100", ".corrupt-100.1", ".corrupt-100.2". symlink_status() also
    // counts a dangling link as taken.
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = WithSuffix(file, ".corrupt-" + stamp + "." + std::to_string(n));
    }
    fs::rename(file, aside, ec);
    if (ec) {
        log::Error("cannot move '{}' aside to '{}': {}", file.string(), aside.string(), ec.message());
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-journal"}) {
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec) log::Error("cannot move '{}' aside: {}", from.string(), ec.message());
    }
    fs::remove(WithSuffix(file, "-shm"), ec);  // only an index of the WAL, rebuilt on open
    return aside;
}

}  // namespace

// The SQLite file behind the in-memory values.
class Preferences::Database {
public:
    struct Failure {
        int code = SQLITE_OK;
        std::string message;
    };

    // Opens, checks and loads the file into `values`. On failure returns null and fills `failure`.
    static std::unique_ptr<Database> Open(const fs::path& file, Values& values, Failure& failure) {
        std::unique_ptr<Database> database(new Database(file));
        // On failure the object dies here and closes its connection, so Preferences::Open() can
        // then rename the file without holding it open.
        if (database->Connect(values, failure)) return database;
        return nullptr;
    }

    void Upsert(std::string_view key, const Value& value) {
        sqlite3_stmt* statement = _upsert.get();
        int rc = BindText(statement, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (rc == SQLITE_OK) {
            if (const int* i = std::get_if<int>(&value)) {
                rc = sqlite3_bind_int(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                // SQLite has no NaN and would store NULL, so the column is left unbound;
                // ReadValue() turns type 1 with NULL back into NaN.
                if (!std::isnan(*f)) rc = sqlite3_bind_double(statement, 4, *f);
            } else {
                rc = BindText(statement, 5, std::get<std::string>(value));
            }
        }
        Run(statement, rc, "set", key);
    }

    void Delete(std::string_view key) { Run(_delete.get(), BindText(_delete.get(), 1, key), "delete", key); }

    void DeleteAll() { Run(_deleteAll.get(), SQLITE_OK, "delete all keys", std::nullopt); }

private:
    explicit Database(fs::path file) : _file(std::move(file)) {}

    // The order matters: the integrity check runs before the journal mode and the table are
    // touched, the table is created before Load() reads it, and the write statements are prepared
    // last because they need the table.
    bool Connect(Values& values, Failure& failure) {
        sqlite3* raw = nullptr;
        // No SQLITE_OPEN_URI: the path is only ever a file name.
        const int rc =
            sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands back a connection even when opening fails; owning it before the
        // test gets it closed and lets Fail() read its message.
        _db.reset(raw);
        if (rc != SQLITE_OK) return Fail(rc, failure);
        // SQLite may fall back to a read-only connection for a write-protected file and report
        // success, so it has to be asked; otherwise the later writes would fail one by one.
        if (sqlite3_db_readonly(_db.get(), "main") == 1) {
            failure = {SQLITE_READONLY, "the file is read-only"};
            return false;
        }
        sqlite3_busy_timeout(_db.get(), BusyTimeoutMs);

        std::string check;
        if (!QueryText("PRAGMA quick_check", check, failure)) return false;
        if (check != "ok") {
            // The report spans lines; keep the log entry to one readable line.
            std::replace(check.begin(), check.end(), '\n', ' ');
            if (check.size() > 200) check.resize(200);
            failure = {SQLITE_CORRUPT, "quick_check: " + check};
            return false;
        }
        std::string mode;
        if (!QueryText("PRAGMA journal_mode=WAL", mode, failure)) return false;
        if (mode != "wal") {
            log::Warn("preferences '{}' run in journal mode '{}': the file system refused WAL",
                      _file.string(), mode);
        }
        if (!Execute("PRAGMA synchronous=NORMAL", failure) || !Execute(CreateTableSql, failure)) return false;
        if (!Load(values, failure)) return false;
        return Prepare(UpsertSql, _upsert, failure) && Prepare(DeleteSql, _delete, failure) &&
               Prepare(DeleteAllSql, _deleteAll, failure);
    }

    bool Fail(int rc, Failure& failure) const {
        failure = {rc, _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(rc)};
        return false;
    }

    bool Prepare(const char* sql, Statement& statement, Failure& failure) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK || Fail(rc, failure);
    }

    bool Execute(const char* sql, Failure& failure) {
        Statement statement;
        if (!Prepare(sql, statement, failure)) return false;
        int rc;
        while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        }
        return rc == SQLITE_DONE || Fail(rc, failure);
    }

    // The first column of the first row of a constant query.
    bool QueryText(const char* sql, std::string& text, Failure& failure) {
        Statement statement;
        if (!Prepare(sql, statement, failure)) return false;
        const int rc = sqlite3_step(statement.get());
        // An empty result ends in SQLITE_DONE, which is no error code, so it is reported as
        // SQLITE_ERROR.
        if (rc != SQLITE_ROW) return Fail(rc == SQLITE_DONE ? SQLITE_ERROR : rc, failure);
        text = ColumnText(statement.get(), 0);
        return true;
    }

    bool Load(Values& values, Failure& failure) {
        Statement statement;
        if (!Prepare(SelectAllSql, statement, failure)) return false;
        sqlite3_stmt* row = statement.get();
        int rc;
        while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
            std::string key(ColumnText(row, 0));
            if (auto value = ReadValue(row, key)) values.insert_or_assign(std::move(key), std::move(*value));
        }
        // Another end means the read was cut short; the rows loaded so far stay in `values`, and
        // Preferences::Open() clears them.
        return rc == SQLITE_DONE || Fail(rc, failure);
    }

    // A row written by something else than this class may not fit; it is skipped (and kept in
    // the file until the key is set again).
    std::optional<Value> ReadValue(sqlite3_stmt* row, const std::string& key) const {
        const int type = sqlite3_column_int(row, 1);
        if (type == 0) {
            // Read as 64 bits so the range test sees the real number: 4294967297 would come out of
            // sqlite3_column_int() as 1.
            const sqlite3_int64 i = sqlite3_column_int64(row, 2);
            if (i >= INT_MIN && i <= INT_MAX) return Value(std::in_place_index<0>, static_cast<int>(i));
        } else if (type == 1) {
            if (sqlite3_column_type(row, 3) == SQLITE_NULL) {
                return Value(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
            }
            const double d = sqlite3_column_double(row, 3);
            // Infinities pass, as a float can hold them. A finite value above FLT_MAX such as
            // 1e300 is refused, because converting it to float is undefined.
            if (!std::isfinite(d) || std::fabs(d) <= FLT_MAX) {
                return Value(std::in_place_index<1>, static_cast<float>(d));
            }
        } else if (type == 2) {
            return Value(std::in_place_index<2>, std::string(ColumnText(row, 4)));
        }
        log::Warn("preferences '{}': skipping key '{}' with an unreadable value (type {})", _file.string(),
                  key, type);
        return std::nullopt;
    }

    // Steps a write statement (unless binding already failed) and readies it for the next use.
    void Run(sqlite3_stmt* statement, int rc, const char* what, std::optional<std::string_view> key) {
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) {
            log::Error("preferences '{}': cannot {}{}{}{}, the change is kept in memory only: {}",
                       _file.string(), what, key ? " '" : "", key.value_or(""), key ? "'" : "",
                       sqlite3_errmsg(_db.get()));
        }
        sqlite3_reset(statement);
        // A reset keeps the bindings. Without the clearing, a float written by one call would
        // still be bound in the next Upsert() of an int, and SQLite would keep pointers to the
        // caller's text.
        sqlite3_clear_bindings(statement);
    }

    fs::path _file;
    Connection _db;
    // Declared after _db so they are finalized before the connection closes.
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
};

// Defaulted here because destroying the unique_ptr needs the full definition of Database above.
Preferences::Preferences() = default;
Preferences::~Preferences() = default;

// The result is never null; in the worst case it has no database and works like InMemory().
std::unique_ptr<Preferences> Preferences::Open(const fs::path& dbFile) {
    std::unique_ptr<Preferences> prefs(new Preferences());
    Database::Failure failure;
    prefs->_database = Database::Open(dbFile, prefs->_values, failure);
    if (prefs->_database) return prefs;
    prefs->_values.clear();

    std::error_code ec;
    // A transient failure leaves the file where it is and goes straight to memory only, since the
    // data may be readable at the next start. A file that doesn't exist leaves nothing to move.
    if (!IsTransient(failure.code) && fs::exists(fs::symlink_status(dbFile, ec))) {
        const auto aside = MoveAside(dbFile);
        log::Error("preferences '{}' are unusable ({}); {}, starting with empty preferences", dbFile.string(),
                   failure.message,
                   aside ? "moved to '" + aside->string() + "'" : std::string("left in place"));
        prefs->_database = Database::Open(dbFile, prefs->_values, failure);
        if (prefs->_database) return prefs;
        prefs->_values.clear();
    }
    log::Error("cannot open preferences '{}' ({}); preferences are kept in memory only for this run",
               dbFile.string(), failure.message);
    return prefs;
}

std::unique_ptr<Preferences> Preferences::InMemory() { return std::unique_ptr<Preferences>(new Preferences()); }

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = _values.find(key);
    // get_if gives null for another type, so a mismatch looks like a missing key: after
    // SetInt("volume", 3), GetFloat("volume", 0.5f) returns 0.5 while HasKey("volume") is true.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, Value(std::in_place_index<0>, value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, Value(std::in_place_index<1>, value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_index<2>, value));
}

void Preferences::Set(std::string_view key, Value value) {
    // Goes first because the value is moved into the map below.
    if (_database) _database->Upsert(key, value);
    const auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    // Also deletes a row that was skipped as unreadable at load and so is not in the map.
    if (_database) _database->Delete(key);
    const auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void Preferences::DeleteAll() {
    // Also removes rows that Load() skipped, since the statement has no WHERE.
    if (_database) _database->DeleteAll();
    _values.clear();
}

void Preferences::Save() {
    // Every write is already committed; see the header.
}

}  // namespace engine
