/*
 * Spawns the game with its streams redirected to files, then reaps it and turns the wait status
 * and those files into an Ending.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

extern char** environ;

namespace app::test {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

pid_t StartGame(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    const std::filesystem::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // O_TRUNC drops the output of an earlier start in the same folder, so an Ending holds the last
    // run only.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = CG_GAME_EXECUTABLE;
    std::vector<char*> argv{program.data()};
    // argv needs writable char pointers. The copies must outlive the spawn call and not be resized
    // once their pointers are taken.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    return spawned == 0 ? child : -1;
}

Ending WaitForGame(pid_t child, const std::filesystem::path& dir) {
    Ending ending;
    // A failed start gives -1, which waitpid would take as "any child".
    if (child <= 0) return ending;
    int status = 0;
    // Waiting comes first so that the files are complete when read. A run ended by SIGKILL gives
    // exited false and status 9.
    EXPECT_EQ(waitpid(child, &status, 0), child);
    ending.exited = WIFEXITED(status);
    ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    ending.out = ReadAll(dir / "stdout.txt");
    ending.err = ReadAll(dir / "stderr.txt");
    return ending;
}

}  // namespace app::test
