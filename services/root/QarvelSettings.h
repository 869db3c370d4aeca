#pragma once
// The settings of the services layer: one small JSON document, "<data dir>/services.json", read
// once per world on first use. Without the file every setting has its default, so a fresh data
// directory runs the device services against their local stand-ins.
//
//     { "UseOfflineServices": true }
//
// Keys in use (each service documents its own beside the code that reads it):
//   "UseOfflineServices" (bool, default false): the services root creates the offline
//       (development) implementations instead of the device ones (services/root/Qarvel.h).
//   "PurchasesCipherKey" (text): the purchases store's cipher key (services/purchases/
//       IAPStoreCatalog.h).
//   "ApplicationIdentifier" (text): the application id in the store link
//       (services/social/StoreLink.h).
//
// Bad input never stops the game: an unreadable or malformed file, or a root that is not an
// object, is logged as an error and read as empty (every default applies); a key whose value has
// the wrong type is logged as a warning and its default applies. Values are never logged, since
// a setting may hold a key.
//
// "Data dir" is engine::PlayerPrefs::DataPath() at the first read; the document is cached for
// the world (reset with it) and read again when the data path changes. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantora::Qarvel {

class QarvelSettings {
public:
    QarvelSettings() = delete;

    static constexpr std::string_view FileName = "services.json";

    static std::string GetString(std::string_view key, std::string_view def);
    static bool GetBool(std::string_view key, bool def);
    static int GetInt(std::string_view key, int def);
    static bool HasKey(std::string_view key);

    // Forgets the cached document, so the next read loads the file again (after a test or a
    // tool rewrote it).
    static void Reload();
};

}  // namespace Vantora::Qarvel
