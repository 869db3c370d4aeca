#pragma once
// The command line of cleaning-game.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The exit status of a run stopped by its command line or its start-up checks (a bad option, a
// data directory that cannot be used, a missing replay script, ...).
inline constexpr int kUsageError = 2;

struct RunOptions {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;  // write the last frame here as PNG
    std::optional<std::filesystem::path> replay;      // an input script to feed as the touches
    std::optional<std::string> remoteConfig;          // the remote configuration's URL or file
    std::optional<std::string> deepLink;              // the link the application is opened with
};

// Parses argv; returns nullopt after printing help (exitCode 0) or a one-line error on stderr
// (exitCode kUsageError).
std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode);

}  // namespace app
