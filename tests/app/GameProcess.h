#pragma once
// The game's executable as a child process of a test: started with its output streams going to
// files in a folder, then waited for (or killed).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace app::test {

struct Ending {
    bool exited = false;  // false: ended by a signal (an abort, a crash, a kill)
    int status = -1;      // the exit status, or the signal
    std::string out;
    std::string err;
};

// Starts the game with `args`, its stdout and stderr going to `dir`/stdout.txt and stderr.txt;
// -1 (with a test failure) when it cannot be started.
pid_t StartGame(const std::vector<std::string>& args, const std::filesystem::path& dir);

// Waits for the game started in `dir` to end and reads its output.
Ending WaitForGame(pid_t child, const std::filesystem::path& dir);

inline Ending RunGame(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    return WaitForGame(StartGame(args, dir), dir);
}

}  // namespace app::test
