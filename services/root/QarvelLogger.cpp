/*
 * Puts the services' log lines into their two prefixed shapes and hands them to engine::log. Each
 * public operation picks a level and ends in one of the two Write overloads, the *Format ones
 * passing their text through Formatted first. Nothing is kept between calls.
 */
#include "services/root/QarvelLogger.h"

#include "engine/log/Log.h"

namespace Vantora::Qarvel {

namespace {

// On a misfit the warning goes out first and the pattern comes back with its placeholders
// unfilled, so the caller's line is still written.
std::string Formatted(std::string_view format, FormatArgs args) {
    std::string text;
    if (TryCompositeFormat(format, args, text)) return text;
    engine::log::Warn("Qarvel -> the log format \"{}\" does not fit its {} argument(s)", format, args.size());
    return std::string(format);
}

// The message is passed as an argument, not as the pattern, so braces left in a raw format text
// are printed and not read as placeholders.
void Write(engine::log::Level level, std::string_view message) {
    // Only Error is told apart: Warn passed here would come out as an information line.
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
    // The temporary text lives until Write returns, which the string_view parameter relies on.
    Write(engine::log::Level::Info, Formatted(format, args));
}

void QarvelLogger::Log(std::string_view label, std::string_view message) {
    Write(engine::log::Level::Info, label, message);
}

void QarvelLogger::LogFormat(std::string_view label, std::string_view format, FormatArgs args) {
    // Only the format text is expanded; braces in the label stay as they are.
    Write(engine::log::Level::Info, label, Formatted(format, args));
}

void QarvelLogger::LogError(std::string_view message) {
    Write(engine::log::Level::Error, message);
}

void QarvelLogger::LogErrorFormat(std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Error, Formatted(format, args));
}

// The labelled error operations write at the information level.
void QarvelLogger::LogError(std::string_view label, std::string_view message) {
    Write(engine::log::Level::Info, label, message);
}

void QarvelLogger::LogErrorFormat(std::string_view label, std::string_view format, FormatArgs args) {
    Write(engine::log::Level::Info, label, Formatted(format, args));
}

}  // namespace Vantora::Qarvel
