/*
 * Maps names to files under a per-world folder and reads them as text. Resolve() is the gate:
 * ReadText() goes through it before touching the disk, and RequestText() posts a ReadText() call
 * to the world's dispatcher, then hands back a request the caller polls.
 */
#include "engine/platform/PackagedAssets.h"

#include "engine/core/World.h"
#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#ifndef CG_ASSETS_DIR
#define CG_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

StaticValue<std::filesystem::path> assetsPath{std::filesystem::path(CG_ASSETS_DIR)};

}  // namespace

std::filesystem::path PackagedAssets::Path() {
    return assetsPath.Get();
}

void PackagedAssets::SetPath(std::filesystem::path folder) {
    assetsPath = std::move(folder);
}

std::optional<std::filesystem::path> PackagedAssets::Resolve(std::string_view name) {
    // Normalizing first exposes a hidden climb: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes. "a/.." collapses to ".", the folder itself, which is
    // refused too.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool climbs = !relative.empty() && *relative.begin() == "..";
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || climbs || relative == ".") {
        log::Error("PackagedAssets: refused the name \"{}\": not a file inside the packaged assets", name);
        return std::nullopt;
    }
    return Path() / relative;
}

std::optional<std::string> PackagedAssets::ReadText(std::string_view name) {
    const auto file = Resolve(name);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) log::Error("PackagedAssets: could not read \"{}\"", file->string());
    return text;
}

std::shared_ptr<const AssetRequest> PackagedAssets::RequestText(std::string name) {
    // The posted task shares ownership, so the request survives until the read even if the caller
    // drops it.
    auto request = std::make_shared<AssetRequest>();
    // The read happens when the request completes, like a download's: a file written before the
    // next frame is what the request sees.
    World::Current().Dispatcher().Post([request, name = std::move(name)] {
        if (auto text = ReadText(name)) {
            request->_text = std::move(*text);
        } else {
            request->_error = "could not read the packaged file \"" + name + "\"";
        }
        // Set last on both paths, once the text or the error is in place.
        request->_done = true;
    });
    return request;
}

}  // namespace engine
