/*
 * Loads a script into _entries and schedules those entries on an InputSystem. Load opens the file
 * and hands the stream to Read, which parses line by line and counts the bad lines; FeedTo then
 * passes each entry on by its key.
 */
#include "engine/input/InputScriptReader.h"

#include <fstream>
#include <optional>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
}  // namespace

// Clears before opening, so a failed Load leaves no entries from an earlier script behind.
bool InputScriptReader::Load(const std::filesystem::path& file) {
    _entries.clear();
    _skipped = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("input script {}: cannot be opened", file.string());
        return false;
    }
    Read(in, file.filename().string());
    return true;
}

void InputScriptReader::Read(std::istream& in, std::string_view source) {
    _entries.clear();
    _skipped = 0;
    std::string line;
    std::string error;
    // number advances on blank lines too, because continue still runs the increment, so messages
    // match the file's real line numbers.
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        // getline removes only the line feed, and a file with CRLF endings leaves the carriage
        // return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlank(line)) continue;
        if (std::optional<InputScriptEntry> entry = InputScript::ParseLine(line, error)) {
            _entries.push_back(*entry);
        } else {
            log::Error("input script {}:{}: {}; line skipped", source, number, error);
            ++_skipped;
        }
    }
}

void InputScriptReader::FeedTo(InputSystem& system) const {
    for (const InputScriptEntry& entry : _entries) {
        if (entry.key == InputScriptEntry::Key::Frame)
            system.Schedule(entry.frame, entry.event);
        else
            system.ScheduleAtTime(entry.time, entry.event);
    }
}

}  // namespace engine
