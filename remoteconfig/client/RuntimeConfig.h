#pragma once
// One remote configuration as the service delivers it: an assignment id and a set of keys.
//
// The document (a reply of the service, a configuration file, the cache):
//
//     { "assignmentId": "a-17",
//       "configs": { "ConfigID": "cfg_7", "InterstitialShowGap": 20,
//                    "KeyUsingGames": "\"E\",\"L\"", "CanShowSagaMap": true } }
//
// "configs" is required and must be an object; "assignmentId" is optional text ("" when
// absent). A key's value may be a JSON string, number or flag.
//
// Typed reads (key, default) answer the default for an absent key. A value present but not
// readable as the asked type is logged as an error naming the key and the value (sanitised) and
// the default is answered, so a malformed remote value is skipped, never half-applied:
//   text   a string as it is; a number or flag as its JSON text; anything else is malformed.
//   int    an integral number in the 32-bit range, or a string holding one (blanks and a sign
//          allowed); empty text, other text, a fraction and overflow are malformed.
//   long   the same in 64 bits.
//   float  a finite number in float range, or a string holding one ('.' decimal point).
//   bool   a flag, or the text true/false in any letter case.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvikConfig {

class RuntimeConfig {
public:
    RuntimeConfig() : _keys(nlohmann::json::object()) {}

    // Parses a document; none (with `error` telling why) when it is not one.
    static std::optional<RuntimeConfig> Parse(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;

    const std::string& assignmentId() const { return _assignmentId; }
    bool HasKey(std::string_view key) const { return _keys.contains(key); }

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;

private:
    std::string _assignmentId;
    nlohmann::json _keys;
};

}  // namespace OrvikConfig
