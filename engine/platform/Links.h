#pragma once
// The platform's open-link operation as the game calls it: `Links::OpenURL(url)`.
//
// Each world has one link opener, a SystemLinkOpener ("xdg-open", see LinkOpener.h) unless one
// was installed. Tests install a recorder so that nothing outside the process runs:
//
//     auto& links = engine::Links::Install<engine::RecordingLinkOpener>();
//     rating.Rate();
//     EXPECT_EQ(links.Opened(), (std::vector<std::string>{"market://details?id=..."}));
//
// The opener belongs to the world and goes with it. Main thread only.

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/LinkOpener.h"

namespace engine {

struct Links {
    // Hands `url` to the world's opener; false (logged) when it was refused or could not start.
    static bool OpenURL(const std::string& url);

    // Replaces the world's opener.
    static ILinkOpener& SetOpener(std::unique_ptr<ILinkOpener> opener);
    template <class T, class... A>
    static T& Install(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& opener = *owned;
        SetOpener(std::move(owned));
        return opener;
    }
};

}  // namespace engine
