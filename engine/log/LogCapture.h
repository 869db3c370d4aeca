#pragma once
// For tests: records every message logged while it is alive (any level, any thread), so a test
// can assert that something was logged:
//
//     engine::log::LogCapture capture;
//     RunTheCode();
//     EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "corrupt"));
//
// Messages still reach stderr and the log file as usual. Several captures may be alive at once;
// each records everything. Contains() is safe while other threads log; read Entries() only when
// no other thread is logging (e.g. after joining the workers).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine::log {

class LogCapture {
public:
    struct Entry {
        Level level;
        std::string text;  // the formatted message, without time stamp or level
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a message of exactly this level contains `substring`.
    bool Contains(Level level, std::string_view substring) const;
    // How many messages of exactly this level read exactly `text`.
    int Count(Level level, std::string_view text) const;
    const std::vector<Entry>& Entries() const;

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace engine::log
