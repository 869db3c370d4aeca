/*
 * Subscribes to an InputSystem's Received event and appends each reported event to a file as a
 * script line.
 */
#include "engine/input/InputScriptWriter.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

InputScriptWriter::InputScriptWriter(InputSystem& system, const std::filesystem::path& file)
    : _file(file), _out(file, std::ios::binary | std::ios::trunc) {
    if (!_out) {
        log::Error("input script {}: cannot be created; input is not recorded", file.string());
        _out.close();
        return;
    }
    // Reached only with an open file. The handler captures this, so the subscription must end
    // before the writer does.
    _subscription =
        system.Received.Subscribe([this](std::int64_t frame, const FingerEvent& e) { Write(frame, e); });
}

InputScriptWriter::~InputScriptWriter() {
    Close();
}

// Unsubscribes first so that no event arrives at a closed stream. It runs again from the
// destructor after a manual Close.
void InputScriptWriter::Close() {
    _subscription.Reset();
    if (_out.is_open()) _out.close();
}

void InputScriptWriter::Write(std::int64_t frame, const FingerEvent& event) {
    if (_failed) return;
    InputScriptEntry entry;
    entry.key = InputScriptEntry::Key::Frame;
    entry.frame = frame;
    entry.event = event;
    // Keyed by the frame that took the event, even if it was scheduled by time.
    _out << InputScript::FormatLine(entry) << '\n';
    // Flushing before the test brings out errors that buffering would hide, so _written counts
    // lines handed over successfully.
    _out.flush();
    if (!_out) {
        log::Error("input script {}: a write failed; recording stopped", _file.string());
        _failed = true;
        return;
    }
    ++_written;
}

}  // namespace engine
