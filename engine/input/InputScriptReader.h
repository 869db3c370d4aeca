#pragma once
// Reads an input script (format in InputScript.h) and feeds it to an InputSystem, e.g. for
// `--replay FILE` or a test that replays a recording:
//
//     InputScriptReader reader;
//     if (reader.Load(path)) reader.FeedTo(InputSystem::Current());
//
// - A line that does not parse is logged as an error with the source and line number
//   ("input script play.jsonl:7: "phase" must be ...; line skipped") and skipped; reading goes
//   on with the next line. Blank lines are skipped silently. Nothing here throws on bad input.
// - Frames and times are absolute (frame 1 is the engine's first frame), so a recording made
//   from the start of a run replays from the start of another. Entries whose frame or time has
//   already passed when fed are delivered at the next input stage.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class InputSystem;

class InputScriptReader {
public:
    // Replaces the entries with those of `file`. False (logged) when the file cannot be opened.
    bool Load(const std::filesystem::path& file);
    // Replaces the entries with those read from `in`; `source` names it in messages.
    void Read(std::istream& in, std::string_view source);

    const std::vector<InputScriptEntry>& Entries() const { return _entries; }
    // Lines skipped as bad in the last Load or Read.
    std::size_t SkippedLines() const { return _skipped; }

    // Schedules every entry on `system` at its frame or time, in file order.
    void FeedTo(InputSystem& system) const;

private:
    std::vector<InputScriptEntry> _entries;
    std::size_t _skipped = 0;
};

}  // namespace engine
