#pragma once
// Engine-wide logging: `engine::log::Info("loaded {} levels", n)` and friends.
//
// - Format strings are fmt format strings, checked at compile time. A message is formatted only
//   when some output wants its level.
// - Outputs: stderr (coloured only when it is a terminal) and, after OpenFile(), one log file.
//   The game's file is "<data-dir>/cleaning-game.log" (`LogFileName`); it is truncated when
//   opened, so it holds the current run. Every message is flushed at once, so the file is
//   complete up to the last line even when the process is killed.
// - SetLevel() sets the lowest level written to stderr and the file (default Info). A
//   `LogCapture` (tests) sees every level regardless.
// - Thread-safe: worker threads may log; lines are never interleaved. SetLevel, OpenFile and
//   CloseFile may also be called from any thread.
// - The logger lives until the process ends (it is never destroyed), so code that runs during
//   static destruction may still log.

#include <filesystem>
#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

inline constexpr std::string_view LogFileName = "cleaning-game.log";

void SetLevel(Level level);

// Adds the file output, replacing one opened before. A file that cannot be opened is reported on
// stderr and logging goes on without it.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

namespace detail {
bool ShouldLog(Level level) noexcept;
void Write(Level level, std::string_view message) noexcept;

template <class... A>
void Format(Level level, fmt::format_string<A...> format, A&&... args) {
    if (!ShouldLog(level)) return;
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), format, std::forward<A>(args)...);
    Write(level, std::string_view(text.data(), text.size()));
}
}  // namespace detail

template <class... A>
void Debug(fmt::format_string<A...> format, A&&... args) {
    detail::Format(Level::Debug, format, std::forward<A>(args)...);
}

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    detail::Format(Level::Info, format, std::forward<A>(args)...);
}

template <class... A>
void Warn(fmt::format_string<A...> format, A&&... args) {
    detail::Format(Level::Warning, format, std::forward<A>(args)...);
}

template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    detail::Format(Level::Error, format, std::forward<A>(args)...);
}

}  // namespace engine::log
