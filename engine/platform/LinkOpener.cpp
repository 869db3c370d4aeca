/*
 * Checks a link's form, then starts the handler program with the link as its argument. Open()
 * clears the previous exit status, refuses a malformed link, spawns the child and reaps it either
 * in place or on a detached thread. Only the in-place wait stores an exit status.
 */
#include "engine/platform/LinkOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}

std::optional<int> WaitFor(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait, so EINTR retries; another error means there is no status to
    // report.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return std::nullopt;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    const char first = url.front();
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return false;
    const std::size_t colon = url.find(':');
    // A scheme with nothing after it, such as "mailto:", is refused.
    if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(url[i])) return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    return true;
}

SystemLinkOpener::SystemLinkOpener(std::string program, bool waitForExit)
    : _program(std::move(program)), _waitForExit(waitForExit) {}

bool SystemLinkOpener::Open(const std::string& url) {
    // Cleared before the checks, so a refused or failed call does not show the status of an
    // earlier one.
    _lastExitStatus.reset();
    if (!IsOpenableUrl(url)) {
        log::Error("Links: refused to open a link that is not an absolute URL ({} bytes)", url.size());
        return false;
    }
    // posix_spawnp takes non-const argument strings; these copies live until it returns.
    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log::Error("Links: could not start \"{}\": {}", _program, std::generic_category().message(error));
        return false;
    }
    if (_waitForExit) {
        _lastExitStatus = WaitFor(pid);
    } else {
        // The thread captures the pid by value and touches no member, so it may outlive this
        // opener.
        std::thread([pid] { WaitFor(pid); }).detach();
    }
    return true;
}

}  // namespace engine
