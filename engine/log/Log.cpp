#include "engine/log/Log.h"

#include <memory>
#include <mutex>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/log/LogSinks.h"

namespace engine::log {
namespace {

constexpr const char* Pattern = "[%Y-%m-%d %H:%M:%S.%e] [%t] [%^%l%$] %v";

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

// One logger whose only sink is a distributing sink, so outputs can be added and removed while
// other threads log (dist_sink_mt guards its list).
class Logging {
public:
    Logging()
        : _outputs(std::make_shared<spdlog::sinks::dist_sink_mt>()),
          _stderr(std::make_shared<spdlog::sinks::stderr_color_sink_mt>(spdlog::color_mode::automatic)),
          _logger("engine", _outputs) {
        _stderr->set_formatter(std::make_unique<spdlog::pattern_formatter>(Pattern));
        _outputs->add_sink(_stderr);
        _logger.flush_on(spdlog::level::trace);
        ApplyLevels();
    }

    spdlog::logger& Logger() { return _logger; }

    void SetLevel(Level level) {
        std::lock_guard lock(_mutex);
        _level = level;
        ApplyLevels();
    }

    void SetFile(std::shared_ptr<spdlog::sinks::sink> file) {
        std::lock_guard lock(_mutex);
        if (_file) _outputs->remove_sink(_file);
        _file = std::move(file);
        if (_file) {
            _file->set_formatter(std::make_unique<spdlog::pattern_formatter>(Pattern));
            _outputs->add_sink(_file);
        }
        ApplyLevels();
    }

    void AddCapture(std::shared_ptr<spdlog::sinks::sink> sink) {
        std::lock_guard lock(_mutex);
        sink->set_level(spdlog::level::trace);
        _outputs->add_sink(std::move(sink));
        ++_captures;
        ApplyLevels();
    }

    void RemoveCapture(const std::shared_ptr<spdlog::sinks::sink>& sink) {
        std::lock_guard lock(_mutex);
        _outputs->remove_sink(sink);
        --_captures;
        ApplyLevels();
    }

private:
    // The logger's own level is the lowest any output wants, so ShouldLog() skips formatting
    // messages nobody will see.
    void ApplyLevels() {
        const auto level = ToSpdlog(_level);
        _stderr->set_level(level);
        if (_file) _file->set_level(level);
        _logger.set_level(_captures > 0 ? spdlog::level::trace : level);
    }

    std::mutex _mutex;  // guards the fields below against concurrent configuration
    Level _level = Level::Info;
    int _captures = 0;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> _outputs;
    std::shared_ptr<spdlog::sinks::sink> _stderr;
    std::shared_ptr<spdlog::sinks::sink> _file;
    spdlog::logger _logger;
};

Logging& Instance() {
    // Never destroyed: logging stays valid during static destruction.
    static Logging* const instance = new Logging();
    return *instance;
}

}  // namespace

void SetLevel(Level level) {
    Instance().SetLevel(level);
}

void OpenFile(const std::filesystem::path& file) {
    std::shared_ptr<spdlog::sinks::sink> sink;
    try {
        sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), /*truncate=*/true);
    } catch (const std::exception& e) {
        Error("cannot open log file '{}': {}", file.string(), e.what());
        return;
    }
    Instance().SetFile(std::move(sink));
}

void CloseFile() {
    Instance().SetFile(nullptr);
}

namespace detail {

bool ShouldLog(Level level) noexcept {
    return Instance().Logger().should_log(ToSpdlog(level));
}

void Write(Level level, std::string_view message) noexcept {
    try {
        Instance().Logger().log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    } catch (...) {
        // Logging never throws into the caller; spdlog already reports sink failures on stderr.
    }
}

void AddCaptureSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    Instance().AddCapture(std::move(sink));
}

void RemoveCaptureSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    Instance().RemoveCapture(sink);
}

}  // namespace detail
}  // namespace engine::log
