#include "engine/log/LogCapture.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "engine/log/LogSinks.h"

namespace engine::log {
namespace {

Level FromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::trace:
        case spdlog::level::debug:
            return Level::Debug;
        case spdlog::level::info:
            return Level::Info;
        case spdlog::level::warn:
            return Level::Warning;
        default:
            return Level::Error;
    }
}

}  // namespace

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    bool Contains(Level level, std::string_view substring) {
        std::lock_guard lock(mutex_);
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
            return e.level == level && e.text.find(substring) != std::string::npos;
        });
    }

    int Count(Level level, std::string_view text) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
            return e.level == level && e.text == text;
        }));
    }

    const std::vector<Entry>& Entries() const { return _entries; }

protected:
    // base_sink holds mutex_ while calling these.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        _entries.push_back({FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Entry> _entries;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    detail::AddCaptureSink(_sink);
}

LogCapture::~LogCapture() {
    detail::RemoveCaptureSink(_sink);
}

bool LogCapture::Contains(Level level, std::string_view substring) const {
    return _sink->Contains(level, substring);
}

int LogCapture::Count(Level level, std::string_view text) const {
    return _sink->Count(level, text);
}

const std::vector<LogCapture::Entry>& LogCapture::Entries() const {
    return _sink->Entries();
}

}  // namespace engine::log
