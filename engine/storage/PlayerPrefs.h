#pragma once
// The game's one key-value store for the running world: a static facade over `Preferences`.
//
// The application (or a test) opens it once per world with the data directory; every read and
// write then goes to "<data directory>/preferences.db". The store belongs to the world: it is
// closed when the world is torn down, so each test starts from its own directory.
//
// Before Open() the facade works on an in-memory store and logs one warning, so code that runs
// without a data directory (a unit test of one component) still behaves like a fresh install.
// Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences;

class PlayerPrefs {
public:
    // Opens "<dataDir>/preferences.db" for the current world (replacing a store opened before)
    // and remembers `dataDir` as the persistent data path.
    static void Open(const std::filesystem::path& dataDir);
    static bool IsOpen();
    // The directory given to Open(); empty before.
    static const std::filesystem::path& DataPath();

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The store itself, for code that wants the typed class.
    static Preferences& Store();
};

}  // namespace engine
