#pragma once
// The persistent key-value store of the game: typed values under string keys.
//
// Typing: a key holds one value of one type (int, float or string). Reading it as another type
// returns the caller's default; setting it with another type replaces both value and type.
//
// Durability: an SQLite database, written through on every Set/Delete (autocommit, no batching),
// in WAL mode with `synchronous=NORMAL`. A commit is then in the WAL file before the call
// returns, so a crashed or killed process loses nothing that was set; only an operating-system
// crash or power loss can roll back the last few commits (the database stays consistent).
// FULL would fsync on every set, costing milliseconds per write on slow storage for a guarantee
// a game's settings do not need. Save() is therefore only a flush point the game may call; it
// has nothing left to do.
//
// Reads never touch SQL: all values are loaded into a hash map at Open() and every write updates
// both the map and the database. A write the database refuses (disk full, I/O error) is logged
// and kept in memory for the rest of the run.
//
// Recovery: a file that cannot be opened, is not a database, fails `PRAGMA quick_check` or does
// not hold our table is moved aside to "<file>.corrupt-<unix-time>" (with its "-wal" and
// "-journal" companions) with an error in the log, and a fresh empty store is created in its
// place, so the game starts on defaults and the old bytes are kept for inspection. A file that
// is merely locked by another process is left alone. If no fresh store can be created either,
// the store runs in memory only for this run, with an error logged: the game still starts.
//
// Keys and values go to SQLite only as bound parameters. Keys and values may be any bytes,
// including empty strings and NULs. A float NaN is stored as SQL NULL (SQLite has no NaN) and
// read back as NaN.
//
// Not thread-safe: use it from the main thread only.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Preferences {
public:
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dbFile);
    // A store that lives in memory only (nothing is written to disk).
    static std::unique_ptr<Preferences> InMemory();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Save();

private:
    class Database;

    // The alternative's index is the type code stored in the database: never reorder.
    using Value = std::variant<int, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    Preferences();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<Database> _database;  // null when running in memory only
    Values _values;
};

}  // namespace engine
