#pragma once
// The deep link that opened the application, and the deep links that arrive while it runs.
//
// - AbsoluteURL(): the link that launched the application, or the last one activated since;
//   empty when the application was started without one.
// - SetLaunchURL(url): the application sets the launch link (from its command line) before the
//   game's services start; no event.
// - Activate(url): the platform delivers a link while the application runs: AbsoluteURL()
//   becomes `url`, then Activated(url) is raised.
// Per world: the link and the event's subscribers go with the world. Links are outside input;
// whoever reads them parses them defensively. Main thread only.

#include <string>

#include "engine/core/WorldStatic.h"

namespace engine {

struct DeepLink {
    static const std::string& AbsoluteURL() { return _absoluteURL.Get(); }
    static void SetLaunchURL(std::string url) { _absoluteURL = std::move(url); }
    static void Activate(std::string url);

    static inline StaticEvent<std::string> Activated;

private:
    static inline StaticValue<std::string> _absoluteURL{std::string{}};
};

}  // namespace engine
