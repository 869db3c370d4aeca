#pragma once
// The parameters of the deep link that opened the application.
//
// The first DeepLinkManager made in a world takes the launch link (engine::DeepLink::AbsoluteURL)
// if there is one, or else the first link that arrives while the game runs; later links of the
// run are ignored. Anyone may then ask GetDeepLinkParameter(key); nothing in the game does yet.
//
// Link form: the part after the first "?" (up to a second "?", if any) is a "/"-separated list
// of "key,value" items, each part optionally in braces:
//     scheme://host/path?{campaign},{summer}/{level},{12}   gives campaign = summer, level = 12
// Leading and trailing "{" and "}" are removed from key and value; parts after the second are
// ignored.
//
// An empty key (",1" or "{},{1}") is a key like any other: GetDeepLinkParameter("") reads it.
// A link is outside input (any page or app can open one), so the parser never fails on it: an
// item without "," is skipped, the first of two items with the same key wins, a link without "?"
// gives no parameters, and a link longer than MaxLinkLength is ignored whole. Skips are counted
// in one warning; link text never reaches the log.
//
// State is per world (reset with it). Main thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"

namespace Vantora::Qarvel {

class DeepLinkManager {
public:
    static constexpr std::size_t MaxLinkLength = 4096;

    DeepLinkManager();

    // The value parsed for `key`, or "" when there is none (or nothing was parsed yet).
    static std::string GetDeepLinkParameter(std::string_view key);

private:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    static void OnDeepLinkActivated(const std::string& url);
    static void Parse(std::string_view url);

    static inline engine::StaticValue<Parameters> _deepLinkParameters{Parameters{}};
    static inline engine::StaticValue<bool> _inited{false};
    // The wait for a link while none has arrived; dropped once one is parsed.
    static inline engine::StaticValue<std::shared_ptr<engine::Subscription>> _waiting{nullptr};
};

}  // namespace Vantora::Qarvel
