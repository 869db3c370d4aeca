#include "services/root/QarvelLogger.h"

#include <charconv>

#include "engine/log/Log.h"

namespace Vantora::Qarvel {

FormatArg::FormatArg(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _text.assign(buffer, result.ptr);
}

bool TryCompositeFormat(std::string_view format, FormatArgs args, std::string& out) {
    out.clear();
    out.reserve(format.size());
    const FormatArg* first = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos || close == i + 1) return false;
        std::size_t index = 0;
        const char* begin = format.data() + i + 1;
        const char* end = format.data() + close;
        const auto parsed = std::from_chars(begin, end, index);
        if (parsed.ec != std::errc{} || parsed.ptr != end || index >= args.size()) return false;
        out += first[index].Text();
        i = close;
    }
    return true;
}

namespace {

std::string Formatted(std::string_view format, FormatArgs args) {
    std::string text;
    if (TryCompositeFormat(format, args, text)) return text;
    engine::log::Warn("Qarvel -> the log format \"{}\" does not fit its {} argument(s)", format, args.size());
    return std::string(format);
}

void Write(engine::log::Level level, std::string_view message) {
    if (level == engine::log::Level::Error)
        engine::log::Error("Qarvel -> {}", message);
    else
        engine::log::Info("Qarvel -> {}", message);
}

void Write(engine::log::Level level, std::string_view label, std::string_view message) {
    if (level == engine::log::Level::Error)
        engine::log::Error("Qarvel - {} -> {}", label, message);
    else
        engine::log::Info("Qarvel - {} -> {}", label, message);
}

}  // namespace

void QarvelLogger::Log(std::string_view message) {
    Write(engine::log::Level::Info, message);
}

void QarvelLogger::LogFormat(std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Info, Formatted(format, args));
}

void QarvelLogger::Log(std::string_view label, std::string_view message) {
    Write(engine::log::Level::Info, label, message);
}

void QarvelLogger::LogFormat(std::string_view label, std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Info, label, Formatted(format, args));
}

void QarvelLogger::LogError(std::string_view message) {
    Write(engine::log::Level::Error, message);
}

void QarvelLogger::LogErrorFormat(std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Error, Formatted(format, args));
}

void QarvelLogger::LogError(std::string_view label, std::string_view message) {
    Write(engine::log::Level::Error, label, message);
}

void QarvelLogger::LogErrorFormat(std::string_view label, std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Error, label, Formatted(format, args));
}

}  // namespace Vantora::Qarvel
