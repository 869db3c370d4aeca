#pragma once
// Records every raw finger event an InputSystem takes, with the frame that took it, as an input
// script (format in InputScript.h). Replaying the file with InputScriptReader from the start of
// a run gives the same touch list frame by frame.
//
//     InputScriptWriter writer(InputSystem::Current(), dataDir / "play.jsonl");
//
// - The file is created (or truncated) when the writer is made and written one line per event,
//   flushed at once, so a run that is killed keeps its recording up to the last event.
// - A file that cannot be opened, or a failed write, is logged once; the run goes on without
//   recording. Recording stops at Close() or destruction; the writer may outlive the system.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Event.h"
#include "engine/input/FingerEvent.h"

namespace engine {

class InputSystem;

class InputScriptWriter {
public:
    InputScriptWriter(InputSystem& system, const std::filesystem::path& file);
    ~InputScriptWriter();
    InputScriptWriter(const InputScriptWriter&) = delete;
    InputScriptWriter& operator=(const InputScriptWriter&) = delete;

    bool IsOpen() const { return _out.is_open(); }
    std::size_t EventsWritten() const { return _written; }
    void Close();

private:
    void Write(std::int64_t frame, const FingerEvent& event);

    std::filesystem::path _file;
    std::ofstream _out;
    Subscription _subscription;
    std::size_t _written = 0;
    bool _failed = false;
};

}  // namespace engine
