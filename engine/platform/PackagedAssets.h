#pragma once
// The application's packaged read-only files: the "assets/" folder of the source tree (the local
// pixel page, configuration defaults, ...).
//
// - Path(): the folder; the build's assets folder unless SetPath() chose another one (the
//   application for an installed copy, a test for its own fixture folder). Per world.
// - Files are named relative to that folder ("localpixel.html", "config/defaults.json"). A name
//   that is empty, absolute, or climbs out of the folder ("..") is refused and logged, so no
//   text can make these calls read outside the packaged files.
// - ReadText(name): the file's bytes, or nullopt (logged) when refused or unreadable.
// - RequestText(name): the same read as the phone platform's asynchronous request of a packaged
//   file. The request completes at the start of the next frame (posted to the main thread), so a
//   caller waits for IsDone() in a task exactly as it would for a download. When done, Error() is
//   empty and IsComplete() true with Text() holding the file, or Error() says why not.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetRequest {
public:
    bool IsDone() const { return _done; }
    // All of the file's bytes arrived.
    bool IsComplete() const { return _done && _error.empty(); }
    const std::string& Error() const { return _error; }
    const std::string& Text() const { return _text; }

private:
    friend struct PackagedAssets;
    bool _done = false;
    std::string _error;
    std::string _text;
};

struct PackagedAssets {
    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path folder);

    // The full path of a packaged file, or nullopt (logged) for a refused name.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    static std::shared_ptr<const AssetRequest> RequestText(std::string name);
};

}  // namespace engine
