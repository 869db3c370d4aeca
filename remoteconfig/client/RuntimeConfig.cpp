/*
 * Parses a configuration document and reads typed values out of its "configs" object. Parse checks
 * the document's shape once, while the type of each key is checked only when a getter asks for it.
 * A getter returns its default silently for an absent key, and logs first when the key is there
 * but does not fit. Text values go through the Utilities parsers, so "5" and 5 read alike as an
 * int.
 */
#include "remoteconfig/client/RuntimeConfig.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "remoteconfig/Utilities.h"

namespace OrvikConfig {

namespace {

// Levels allowed below the document's root, which itself counts as level 0.
constexpr int kMaxDepth = 16;

void LogMalformed(std::string_view key, const nlohmann::json& value, const char* type) {
    // Text is taken without its JSON quotes, so an empty string can be told apart and logged as an
    // empty value.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    engine::log::Error("Remote config key \"{}\": {} \"{}\" is not a valid {}; skipped", key,
                       text.empty() ? "empty value" : "value", Utilities::SanitizeForLog(text), type);
}

template <class T>
std::optional<T> IntegralOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so they are compared as unsigned
        // first; reading them as signed could turn a huge value negative. For int, 3000000000
        // exceeds 2147483647 and gives nothing.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(u);
        }
        const auto s = value.get<std::int64_t>();
        if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(s);
    }
    if (value.is_string()) {
        T parsed{};
        // The TryParse methods take their result by reference, so the call must match T exactly;
        // if constexpr compiles only the fitting branch.
        if constexpr (sizeof(T) == sizeof(int)) {
            if (Utilities::TryParseInt(value.get<std::string>(), parsed)) return parsed;
        } else {
            if (Utilities::TryParseLong(value.get<std::string>(), parsed)) return parsed;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RuntimeConfig> RuntimeConfig::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<RuntimeConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The last argument turns exceptions off: bad text gives a discarded value, which must be
    // tested before any other use.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("not a JSON object");
    // Checked before anything is copied out, so no accepted configuration is nested beyond the
    // limit.
    if (!Utilities::IsNestedAtMost(json, kMaxDepth)) return fail("nested too deeply");
    const auto configs = json.find("configs");
    if (configs == json.end() || !configs->is_object()) return fail("no \"configs\" object");
    RuntimeConfig config;
    config._keys = *configs;
    // The id may be absent, which leaves the member's initial value, but an id of another type
    // rejects the whole document.
    if (const auto id = json.find("assignmentId"); id != json.end()) {
        if (!id->is_string()) return fail("\"assignmentId\" is not text");
        config._assignmentId = id->get<std::string>();
    }
    return config;
}

std::string RuntimeConfig::ToJson() const {
    // Uses the same two names that Parse looks for, so the cached text can be read back.
    return nlohmann::json{{"assignmentId", _assignmentId}, {"configs", _keys}}.dump();
}

std::string RuntimeConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _keys.find(key);
    if (it == _keys.end()) return std::string(defaultValue);
    if (it->is_string()) return it->get<std::string>();
    // Numbers and flags are given as their JSON text, such as 5 as "5" and true as "true". Null,
    // arrays and objects count as malformed.
    if (it->is_number() || it->is_boolean()) return it->dump();
    LogMalformed(key, *it, "text");
    return std::string(defaultValue);
}

bool RuntimeConfig::GetBool(std::string_view key, bool defaultValue) const {
    const auto it = _keys.find(key);
    if (it == _keys.end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    bool parsed = false;
    // Only true and false count, as JSON flags or as text in any case; the number 1 is logged and
    // gives the default.
    if (it->is_string() && Utilities::TryParseBool(it->get<std::string>(), parsed)) return parsed;
    LogMalformed(key, *it, "flag");
    return defaultValue;
}

int RuntimeConfig::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _keys.find(key);
    if (it == _keys.end()) return defaultValue;
    // A JSON number with a fraction part, even 5.0, is not an integer here and gives the default.
    if (auto v = IntegralOf<int>(*it)) return *v;
    LogMalformed(key, *it, "int");
    return defaultValue;
}

std::int64_t RuntimeConfig::GetLong(std::string_view key, std::int64_t defaultValue) const {
    const auto it = _keys.find(key);
    if (it == _keys.end()) return defaultValue;
    if (auto v = IntegralOf<std::int64_t>(*it)) return *v;
    LogMalformed(key, *it, "long");
    return defaultValue;
}

float RuntimeConfig::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _keys.find(key);
    if (it == _keys.end()) return defaultValue;
    if (it->is_number()) {
        const double d = it->get<double>();
        // A number too large for a float, such as 1e300, falls through to the log line and the
        // default instead of being cast.
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return static_cast<float>(d);
    } else if (it->is_string()) {
        float parsed = 0;
        if (Utilities::TryParseFloat(it->get<std::string>(), parsed)) return parsed;
    }
    LogMalformed(key, *it, "float");
    return defaultValue;
}

}  // namespace OrvikConfig
