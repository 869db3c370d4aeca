#include "engine/storage/DataDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* GameFolder = "cleaning-game";

// The environment variable's value when it is set to an absolute path.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> Choose(std::optional<std::filesystem::path> overridePath,
                                            std::string& error) {
    if (overridePath) {
        if (overridePath->empty()) {
            error = "the data directory override is an empty path";
            return std::nullopt;
        }
        return overridePath;
    }
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / GameFolder;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / GameFolder;
    error =
        "cannot find a data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
        "pass a data directory explicitly";
    return std::nullopt;
}

// Creates `dir` and its missing parents; returns why not, or empty.
std::string Create(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // Remember which levels are missing so only the directories made here get the private mode.
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }

    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "it exists and is not a directory";
    for (const fs::path& created : missing) {
        fs::permissions(created, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) return "cannot set the mode of '" + created.string() + "': " + ec.message();
    }
    return {};
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory::Resolve(std::optional<std::filesystem::path> overridePath,
                                                            std::string& error) {
    std::optional<std::filesystem::path> dir = Choose(std::move(overridePath), error);
    if (!dir) return std::nullopt;
    if (std::string why = Create(*dir); !why.empty()) {
        error = "cannot create data directory '" + dir->string() + "': " + why;
        return std::nullopt;
    }
    // The files inside are created as the game runs; a directory they cannot go to is an error
    // here rather than a run whose progress lives only in memory.
    if (::access(dir->c_str(), W_OK | X_OK) != 0) {
        error = "cannot write to data directory '" + dir->string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    return dir;
}

}  // namespace engine
