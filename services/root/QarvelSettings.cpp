/*
 * Reads typed settings out of one cached JSON object. The getters and HasKey go through Find,
 * which asks Document() for the cache; that loads the file when nothing is loaded or the data path
 * has changed. LoadDocument turns every failure into an empty object, so a getter only has to
 * handle a missing key or a wrong type, and answers both with the caller's default.
 */
#include "services/root/QarvelSettings.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel {

namespace {

struct Cache {
    // Reload() clears only this flag; the old document stays in place until the next read replaces
    // it.
    bool loaded = false;
    std::filesystem::path dataPath;
    nlohmann::json document = nlohmann::json::object();
};

engine::StaticValue<Cache>& TheCache() {
    static engine::StaticValue<Cache> cache{};
    return cache;
}

nlohmann::json LoadDocument(const std::filesystem::path& dataPath) {
    // With an empty path the bare file name would be looked up in the working directory.
    if (dataPath.empty()) return nlohmann::json::object();
    const std::filesystem::path file = dataPath / QarvelSettings::FileName;
    std::error_code ec;
    // A missing file is a normal case and is not logged. The error_code form does not throw, and a
    // failed check counts as missing too.
    if (!std::filesystem::exists(file, ec)) return nlohmann::json::object();
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::log::Error("Qarvel -> settings file {} cannot be read; using defaults", file.string());
        return nlohmann::json::object();
    }
    // With exceptions switched off, malformed text gives a discarded value, tested below. Valid
    // JSON such as [1] parses but is refused as well, since Find looks up by key.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::log::Error("Qarvel -> settings file {} is not a JSON object; using defaults", file.string());
        return nlohmann::json::object();
    }
    return document;
}

const nlohmann::json& Document() {
    Cache& cache = TheCache().Mutable();
    const std::filesystem::path& dataPath = engine::PlayerPrefs::DataPath();
    // A failed load is cached like a good one, so a broken file is reported once per load and not
    // at every read.
    if (!cache.loaded || cache.dataPath != dataPath) {
        cache.document = LoadDocument(dataPath);
        cache.dataPath = dataPath;
        cache.loaded = true;
    }
    return cache.document;
}

// The pointer leads into the cached document and holds only until that is loaded again, so use it
// at once. A key whose value is null is found: HasKey says true, while the getters warn and use
// the default.
const nlohmann::json* Find(std::string_view key) {
    const nlohmann::json& document = Document();
    const auto it = document.find(key);
    return it == document.end() ? nullptr : &*it;
}

void WrongType(std::string_view key, std::string_view expected) {
    engine::log::Warn("Qarvel -> setting \"{}\" is not {}; using its default", key, expected);
}

}  // namespace

std::string QarvelSettings::GetString(std::string_view key, std::string_view def) {
    const nlohmann::json* value = Find(key);
    if (!value) return std::string(def);
    if (!value->is_string()) {
        WrongType(key, "a text");
        return std::string(def);
    }
    return value->get<std::string>();
}

bool QarvelSettings::GetBool(std::string_view key, bool def) {
    const nlohmann::json* value = Find(key);
    if (!value) return def;
    if (!value->is_boolean()) {
        WrongType(key, "true or false");
        return def;
    }
    return value->get<bool>();
}

int QarvelSettings::GetInt(std::string_view key, int def) {
    const nlohmann::json* value = Find(key);
    if (!value) return def;
    // True for signed and unsigned integers; 5.0 is a floating-point value and is refused.
    if (!value->is_number_integer()) {
        WrongType(key, "an integer");
        return def;
    }
    // The parser keeps non-negative integers as unsigned, so each kind is compared in its own
    // type. Read as signed, 18446744073709551615 would become -1 and pass; here it is refused, as
    // is 3000000000.
    const bool fits =
        value->is_number_unsigned()
            ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        WrongType(key, "a 32-bit integer");
        return def;
    }
    return static_cast<int>(value->get<std::int64_t>());
}

bool QarvelSettings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void QarvelSettings::Reload() {
    TheCache().Mutable().loaded = false;
}

}  // namespace Vantora::Qarvel
