#pragma once
// List parsers for the text values of remote-configuration keys, and the small helpers they and
// the rest of the remote configuration share.
//
// Two list forms are in use:
// - quoted lists: items each between double quotes, separated by commas ("E","L","AC").
//   CSVToStringArray removes every double quote at the start and the end of the text and splits
//   on the three-character separator `","`; empty pieces stay, blanks are not trimmed. It never
//   fails: unquoted text A,B is the single item A,B, and "" is a list of one empty item.
// - plain lists of numbers or flags split on ',' (6,16,36,61). Each piece gives one element;
//   surrounding blanks and one leading sign are allowed for numbers ("+-5" is bad), true/false in any case
//   for flags. A piece that does not parse (overflow included) keeps its type's default (0, 0.0,
//   false) and is logged as the error "[CSVToIntegerArray] Comma Separated Values are not in a
//   valid format!" (or the float, bool or long form); the piece itself follows on an information
//   line. Parsing goes on: the caller always gets one element per piece. Floats are read in the
//   C locale ('.' decimal point) whatever the device's language, so a value means the same on
//   every device.
//
// CreatePathDirectoriesOfFilePath creates the folders above a file; CreatePathDirectories also
// the last piece. ElementsToString formats [1, 2, 3] ([] when empty).
//
// Also: Split, the one splitter behind every list and path form here; SanitizeForLog, which
// strips control characters from outside text and shortens it, so a remote value written into a
// log line cannot forge further lines; IsNestedAtMost, the nesting bound every parse of outside
// JSON checks.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace OrvikConfig {

class Utilities {
public:
    Utilities() = delete;

    // The separator of quoted lists: double quote, comma, double quote.
    static inline const std::vector<std::string> STRINGSEPERATOR{"\",\""};

    static std::vector<std::string> CSVToStringArray(std::string_view commaSeparatedValues);
    static std::vector<int> CSVToIntegerArray(std::string_view commaSeparatedValues);
    static std::vector<float> CSVToFloatArray(std::string_view commaSeparatedValues);
    static std::vector<bool> CSVToBoolArray(std::string_view commaSeparatedValues);
    static std::vector<std::int64_t> CSVToLongArray(std::string_view commaSeparatedValues);

    static void CreatePathDirectoriesOfFilePath(const std::string& targetPath);
    static void CreatePathDirectories(const std::string& targetPath);

    template <class T>
    static std::string ElementsToString(const std::vector<T>& array) {
        std::ostringstream out;
        out << '[';
        for (std::size_t i = 0; i < array.size(); ++i) out << (i ? ", " : "") << array[i];
        out << ']';
        return out.str();
    }

    // Strict whole-text parses (surrounding blanks and a leading sign allowed); false on any
    // other text or on overflow.
    static bool TryParseInt(std::string_view text, int& value);
    static bool TryParseLong(std::string_view text, std::int64_t& value);
    static bool TryParseFloat(std::string_view text, float& value);
    static bool TryParseBool(std::string_view text, bool& value);

    // The pieces of `text` between the occurrences of `separator` (not empty), in order: n
    // separators give n + 1 pieces, empty ones included. The pieces view `text`.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

    // Control characters removed, at most `maxLength` characters kept (then "...").
    static std::string SanitizeForLog(std::string_view text, std::size_t maxLength = 120);

    // Whether no value inside `json` lies more than `maxDepth` levels below it.
    static bool IsNestedAtMost(const nlohmann::json& json, int maxDepth);
};

}  // namespace OrvikConfig
