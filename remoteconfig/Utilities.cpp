/*
 * Turns the text values of remote configuration into typed lists and single values, and holds
 * small path, log and JSON helpers. The number and flag lists share one path: ParseList cuts the
 * text with Split and hands each piece to the matching TryParse method, which must consume the
 * whole trimmed piece. A bad piece is replaced rather than dropped, so later elements keep their
 * positions. No state is kept between calls.
 */
#include "remoteconfig/Utilities.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace OrvikConfig {

namespace {

std::string_view Trim(std::string_view text) {
    // The cast is needed because isspace has undefined behaviour for a negative char, which a
    // non-ASCII byte can be.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Drops one leading '+'; false when a second sign follows it ("+-5" is no number).
bool DropPlus(std::string_view& text) {
    // from_chars accepts a leading '-' but no '+', so the plus goes here. Without the check for a
    // second sign, "+-5" would become "-5" and parse as a number.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return text.empty() || (text.front() != '-' && text.front() != '+');
}

template <class T>
bool ParseInteger(std::string_view text, T& value) {
    text = Trim(text);
    if (!DropPlus(text) || text.empty()) return false;
    // Parsing into a local leaves the caller's value untouched on failure. from_chars reports
    // overflow as an error, and the end check turns away trailing text: "12x" stops at the x and
    // fails.
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class T, class Parse>
std::vector<T> ParseList(std::string_view text, const char* name, Parse parse) {
    std::vector<T> values;
    for (std::string_view piece : Utilities::Split(text, ",")) {
        T value{};
        if (!parse(piece, value)) {
            engine::log::Error("[{}] Comma Separated Values are not in a valid format!", name);
            engine::log::Info("[{}] the piece \"{}\" reads 0", name, Utilities::SanitizeForLog(piece));
            // The TryParse methods leave value alone when they fail; the reset keeps the default
            // guaranteed whatever parser is passed in.
            value = T{};
        }
        values.push_back(value);
    }
    return values;
}

}  // namespace

// Only the outer quotes are stripped, since the inner ones belong to the separator: "E","L","AC"
// becomes E","L","AC and splits into E, L and AC.
std::vector<std::string> Utilities::CSVToStringArray(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    std::vector<std::string> items;
    for (std::string_view item : Split(text, STRINGSEPERATOR.front())) items.emplace_back(item);
    return items;
}

std::vector<std::string_view> Utilities::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // The loop ends only through the return for the last piece, so "6,,16" gives "6", "" and "16",
    // and empty text gives one empty piece. An empty separator would match at start forever
    // without moving on.
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

bool Utilities::TryParseInt(std::string_view text, int& value) {
    return ParseInteger(text, value);
}
bool Utilities::TryParseLong(std::string_view text, std::int64_t& value) {
    return ParseInteger(text, value);
}

bool Utilities::TryParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    if (!DropPlus(text) || text.empty()) return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // The value is read as a double and checked against the largest float before the cast, because
    // casting a value out of range is undefined. isfinite turns away "inf" and "nan", which
    // from_chars accepts.
    if (!std::isfinite(parsed) || std::fabs(parsed) > 3.4028234663852886e38) return false;
    value = static_cast<float>(parsed);
    return true;
}

bool Utilities::TryParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        value = true;
        return true;
    }
    if (lower == "false") {
        value = false;
        return true;
    }
    return false;
}

std::vector<int> Utilities::CSVToIntegerArray(std::string_view text) {
    return ParseList<int>(text, "CSVToIntegerArray",
                          [](std::string_view p, int& v) { return TryParseInt(p, v); });
}

std::vector<float> Utilities::CSVToFloatArray(std::string_view text) {
    return ParseList<float>(text, "CSVToFloatArray",
                            [](std::string_view p, float& v) { return TryParseFloat(p, v); });
}

std::vector<bool> Utilities::CSVToBoolArray(std::string_view text) {
    return ParseList<bool>(text, "CSVToBoolArray",
                           [](std::string_view p, bool& v) { return TryParseBool(p, v); });
}

std::vector<std::int64_t> Utilities::CSVToLongArray(std::string_view text) {
    return ParseList<std::int64_t>(text, "CSVToLongArray",
                                   [](std::string_view p, std::int64_t& v) { return TryParseLong(p, v); });
}

namespace {
void CreateDirectories(const std::string& targetPath, bool includeLast) {
    // A path that does not start with '/' is left alone: nothing is created and nothing is
    // reported.
    if (targetPath.empty() || targetPath.front() != '/') return;
    const auto pieces = Utilities::Split(targetPath, "/");
    const std::size_t end = includeLast ? pieces.size() : pieces.size() - 1;
    std::string path;
    // The leading slash makes piece 0 empty, so the walk starts at 1. "/a/b/c.txt" without its
    // last piece creates /a and then /a/b; parents must come first, as create_directory makes one
    // level only.
    for (std::size_t i = 1; i < end; ++i) {
        path += '/';
        path += pieces[i];
        // The error code keeps the filesystem calls from throwing; a failure is dropped, so
        // callers learn of it only when they use the folder.
        std::error_code error;
        if (!std::filesystem::exists(path, error)) std::filesystem::create_directory(path, error);
    }
}
}  // namespace

void Utilities::CreatePathDirectoriesOfFilePath(const std::string& targetPath) {
    CreateDirectories(targetPath, false);
}
void Utilities::CreatePathDirectories(const std::string& targetPath) {
    CreateDirectories(targetPath, true);
}

std::string Utilities::SanitizeForLog(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        // Tested only when another printable character is waiting, so text of exactly maxLength
        // gets no dots: with a limit of 3, "abc" stays and "abcd" gives "abc...".
        if (out.size() == maxLength) return out + "...";
        out += c;
    }
    return out;
}

bool Utilities::IsNestedAtMost(const nlohmann::json& json, int maxDepth) {
    // The bound falls by one per level, so the recursion itself stops just past maxDepth however
    // deep the value goes. {"a":1} passes with 1 and fails with 0.
    if (maxDepth < 0) return false;
    if (json.is_structured()) {
        for (const auto& child : json) {
            if (!IsNestedAtMost(child, maxDepth - 1)) return false;
        }
    }
    return true;
}

}  // namespace OrvikConfig
