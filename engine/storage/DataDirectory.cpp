#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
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

std::filesystem::path Choose(std::optional<std::filesystem::path> overridePath) {
    if (overridePath) {
        if (overridePath->empty()) throw std::runtime_error("the data directory override is an empty path");
        return *overridePath;
    }
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / GameFolder;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / GameFolder;
    throw std::runtime_error(
        "cannot find a data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
        "pass a data directory explicitly");
}

[[noreturn]] void Fail(const std::filesystem::path& dir, const std::string& why) {
    throw std::runtime_error("cannot create data directory '" + dir.string() + "': " + why);
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(std::optional<std::filesystem::path> overridePath) {
    namespace fs = std::filesystem;
    const fs::path dir = Choose(std::move(overridePath));

    // Remember which levels are missing so only the directories made here get the private mode.
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }

    fs::create_directories(dir, ec);
    if (ec) Fail(dir, ec.message());
    if (!fs::is_directory(dir, ec)) Fail(dir, "it exists and is not a directory");
    for (const fs::path& created : missing) {
        fs::permissions(created, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) Fail(dir, "cannot set the mode of '" + created.string() + "': " + ec.message());
    }
    return dir;
}

}  // namespace engine
