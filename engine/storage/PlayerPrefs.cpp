/*
 * Forwards static calls to one Preferences object kept in a system of the current world. The key
 * accessors and Save() go through Store(), which returns the opened store or creates an in-memory
 * one at first use, so they never meet a null store.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {

namespace {

constexpr const char* kFileName = "preferences.db";

class PlayerPrefsSystem final : public WorldSystem {
public:
    explicit PlayerPrefsSystem(World&) {}
    std::unique_ptr<Preferences> store;
    std::filesystem::path dataPath;
};

PlayerPrefsSystem& System() {
    return World::Current().GetSystem<PlayerPrefsSystem>();
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    auto& system = System();
    system.store.reset();  // close the old file before opening a new one
    // Preferences::Open() gives back a store even when the file is unusable, so `store` is set
    // after this line.
    system.store = Preferences::Open(dataDir / kFileName);
    system.dataPath = dataDir;
}

bool PlayerPrefs::IsOpen() {
    // FindSystem() and the null test let this ask without creating a store. The path test tells an
    // opened store from the in-memory fallback, which leaves dataPath empty.
    const auto* system = World::Current().FindSystem<PlayerPrefsSystem>();
    return system && system->store && !system->dataPath.empty();
}

const std::filesystem::path& PlayerPrefs::DataPath() {
    return System().dataPath;
}

Preferences& PlayerPrefs::Store() {
    auto& system = System();
    if (!system.store) {
        log::Warn("preferences were used before a data directory was opened; keeping them in memory");
        // The fallback is kept in the system, so the warning isn't repeated and later calls see
        // the values set before; a later Open() discards them.
        system.store = Preferences::InMemory();
    }
    return *system.store;
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace engine
