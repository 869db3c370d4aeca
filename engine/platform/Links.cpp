/*
 * Routes a link to the opener held by the current world's LinkSystem, which starts out with a
 * SystemLinkOpener.
 */
#include "engine/platform/Links.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct LinkSystem final : WorldSystem {
    explicit LinkSystem(World&) {}
    std::unique_ptr<ILinkOpener> opener = std::make_unique<SystemLinkOpener>();
};

}  // namespace

bool Links::OpenURL(const std::string& url) {
    World* world = World::TryCurrent();
    // Without a world there is no opener to ask, so the call fails instead of reaching
    // World::Current().
    if (!world) {
        log::Error("Links: no world is running; the link is not opened");
        return false;
    }
    return world->GetSystem<LinkSystem>().opener->Open(url);
}

ILinkOpener& Links::SetOpener(std::unique_ptr<ILinkOpener> opener) {
    auto& system = World::Current().GetSystem<LinkSystem>();
    // A null argument keeps the present opener, so the dereference below stays valid.
    if (opener) system.opener = std::move(opener);
    return *system.opener;
}

}  // namespace engine
