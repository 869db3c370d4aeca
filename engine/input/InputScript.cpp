/*
 * Converts between script lines and InputScriptEntry values. FormatLine writes an entry as one
 * JSON object. ParseLine checks such an object field by field, with ReadWhole and ReadCoordinate
 * guarding the number ranges, and stops at the first bad field with its reason in error. Both
 * directions take the phase words from PhaseName.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
using Json = nlohmann::json;

// Accepts JSON integers only, so 3.0 is refused. out may already be written when the result is
// false, and callers must then discard it. maximum must not be negative, because it is cast to
// unsigned below.
bool ReadWhole(const Json& value, std::int64_t minimum, std::int64_t maximum, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        // Compared while still unsigned: 9223372036854775808 would turn negative in the cast to
        // int64.
        if (v > static_cast<std::uint64_t>(maximum)) return false;
        out = static_cast<std::int64_t>(v);
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
    } else {
        return false;
    }
    return out >= minimum && out <= maximum;
}

bool ReadCoordinate(const Json& object, const char* key, float& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        error = fmt::format("\"{}\" is missing", key);
        return false;
    }
    if (!it->is_number()) {
        error = fmt::format("\"{}\" must be a number", key);
        return false;
    }
    const double v = it->get<double>();
    // Tested as a double before narrowing, since converting a value beyond float's range is
    // undefined. 1e39 is a valid double but is refused here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        error = fmt::format("\"{}\" is out of range", key);
        return false;
    }
    out = static_cast<float>(v);
    return true;
}
}  // namespace

std::string_view InputScript::PhaseName(FingerPhase phase) {
    switch (phase) {
        case FingerPhase::Down:
            return "down";
        case FingerPhase::Move:
            return "move";
        case FingerPhase::Up:
            return "up";
        case FingerPhase::Cancel:
            return "cancel";
    }
    // Reached just for a value outside the enum.
    return "down";
}

// Looks the word up through PhaseName, so the spellings live in one place and the match is exact,
// including case. A new phase must be added to this list as well as to the switch.
std::optional<FingerPhase> InputScript::ParsePhase(std::string_view name) {
    for (FingerPhase p : {FingerPhase::Down, FingerPhase::Move, FingerPhase::Up, FingerPhase::Cancel})
        if (PhaseName(p) == name) return p;
    return std::nullopt;
}

std::string InputScript::FormatLine(const InputScriptEntry& entry) {
    const FingerEvent& e = entry.event;
    const std::string key = entry.key == InputScriptEntry::Key::Frame
                                ? fmt::format("\"frame\": {}", entry.frame)
                                : fmt::format("\"time\": {}", entry.time);
    // Doubled braces print as one, so the text opens with a brace followed by the key. The
    // coordinates are widened so that they print with a double's digits: 0.1f becomes
    // 0.10000000149011612.
    return fmt::format(R"({{{}, "finger": {}, "phase": "{}", "x": {}, "y": {}}})", key, e.fingerId,
                       PhaseName(e.phase), static_cast<double>(e.position.x),
                       static_cast<double>(e.position.y));
}

std::optional<InputScriptEntry> InputScript::ParseLine(std::string_view line, std::string& error) {
    Json object;
    try {
        object = Json::parse(line.begin(), line.end());
    } catch (const Json::parse_error& e) {
        error = fmt::format("not valid JSON (at character {})", e.byte);
        return std::nullopt;
    } catch (const Json::exception&) {  // e.g. a number too large for a double
        error = "not valid JSON (a number is out of range)";
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = "expected a JSON object";
        return std::nullopt;
    }

    InputScriptEntry entry;
    const auto frame = object.find("frame");
    const auto time = object.find("time");
    // The two sides are equal when both keys are missing or both are present, and either case is
    // an error.
    if ((frame == object.end()) == (time == object.end())) {
        error = "needs exactly one of \"frame\" and \"time\"";
        return std::nullopt;
    }
    if (frame != object.end()) {
        entry.key = InputScriptEntry::Key::Frame;
        if (!ReadWhole(*frame, 1, std::numeric_limits<std::int64_t>::max(), entry.frame)) {
            error = "\"frame\" must be a whole number of at least 1";
            return std::nullopt;
        }
    } else {
        entry.key = InputScriptEntry::Key::Time;
        // The type test must come first: get on a non-number throws, and the try block above
        // covers only the parse.
        if (!time->is_number() || !std::isfinite(time->get<double>()) || time->get<double>() < 0.0) {
            error = "\"time\" must be a number of seconds of at least 0";
            return std::nullopt;
        }
        entry.time = time->get<double>();
    }

    const auto finger = object.find("finger");
    std::int64_t fingerId = 0;
    // The upper bound is int's maximum, which makes the narrowing cast below lossless.
    if (finger == object.end() || !ReadWhole(*finger, 0, std::numeric_limits<int>::max(), fingerId)) {
        error = "\"finger\" must be a whole number of at least 0";
        return std::nullopt;
    }
    entry.event.fingerId = static_cast<int>(fingerId);

    const auto phase = object.find("phase");
    // A missing or non-string phase ends up as nullopt, the same as an unknown word, so one
    // message serves all three.
    const std::optional<FingerPhase> parsed =
        phase != object.end() && phase->is_string() ? ParsePhase(phase->get<std::string>()) : std::nullopt;
    if (!parsed) {
        error = "\"phase\" must be \"down\", \"move\", \"up\" or \"cancel\"";
        return std::nullopt;
    }
    entry.event.phase = *parsed;

    if (!ReadCoordinate(object, "x", entry.event.position.x, error) ||
        !ReadCoordinate(object, "y", entry.event.position.y, error))
        return std::nullopt;
    return entry;
}

}  // namespace engine
