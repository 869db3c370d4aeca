#pragma once
// Where the game keeps its files (preferences, log, analytics, ...).
//
// Resolve() picks, in order:
//   1. the override (the `--data-dir` option, or a test's temporary directory), used as given;
//   2. $XDG_DATA_HOME/cleaning-game, when XDG_DATA_HOME is set to an absolute path (the XDG base
//      directory rules ignore an empty or relative value);
//   3. $HOME/.local/share/cleaning-game, when HOME is an absolute path.
// It creates the directory and any missing parents; directories it creates get mode 0700, as the
// XDG rules ask, since they hold the player's data, and it checks that the process may write
// there. Any failure (an empty override, no usable HOME, a path that cannot be created, is not a
// directory or cannot be written) returns nullopt with `error` set to one line naming the path.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataDirectory {
public:
    static std::optional<std::filesystem::path> Resolve(std::optional<std::filesystem::path> overridePath,
                                                        std::string& error);
};

}  // namespace engine
