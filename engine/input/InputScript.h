#pragma once
// The input script format: JSON lines, one raw finger event per line, e.g.
//
//     {"frame": 12, "finger": 0, "phase": "down", "x": 120.5, "y": 300}
//     {"time": 0.25, "finger": 1, "phase": "move", "x": 80, "y": 410.75}
//
// - Exactly one of "frame" (a whole number >= 1: the Time::FrameCount() of the frame whose
//   input stage takes the event) or "time" (seconds of unscaled time >= 0: the event is taken by
//   the first frame that reaches it, see InputSystem.h).
// - "finger": a whole number >= 0. "phase": "down", "move", "up" or "cancel". "x", "y": screen
//   pixels, origin bottom-left, finite and within float range. Other keys are ignored.
// - Blank lines are skipped silently. Lines are kept in file order; events of the same frame
//   are delivered in that order.
// - Positions are written as the shortest decimal text of the float widened to double, so a
//   written position reads back bit for bit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/FingerEvent.h"

namespace engine {

struct InputScriptEntry {
    enum class Key : std::uint8_t { Frame, Time };

    Key key = Key::Frame;
    std::int64_t frame = 0;  // when key is Frame
    double time = 0;         // when key is Time
    FingerEvent event;

    friend bool operator==(const InputScriptEntry&, const InputScriptEntry&) = default;
};

struct InputScript {
    static std::string_view PhaseName(FingerPhase phase);
    static std::optional<FingerPhase> ParsePhase(std::string_view name);

    // One line of text for `entry`, without the line break.
    static std::string FormatLine(const InputScriptEntry& entry);
    // Parses one line. On failure returns nothing and sets `error` to a sentence saying why.
    static std::optional<InputScriptEntry> ParseLine(std::string_view line, std::string& error);
};

}  // namespace engine
