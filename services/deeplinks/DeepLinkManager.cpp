#include "services/deeplinks/DeepLinkManager.h"

#include "engine/log/Log.h"
#include "engine/platform/DeepLink.h"

namespace Vantora::Qarvel {
namespace {

std::string_view TrimBraces(std::string_view text) {
    while (!text.empty() && (text.front() == '{' || text.front() == '}')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '{' || text.back() == '}')) text.remove_suffix(1);
    return text;
}

}  // namespace

DeepLinkManager::DeepLinkManager() {
    if (_inited) return;
    _inited = true;
    _deepLinkParameters = Parameters{};
    const std::string& launch = engine::DeepLink::AbsoluteURL();
    if (!launch.empty()) {
        Parse(launch);
    } else {
        _waiting = std::make_shared<engine::Subscription>(
            engine::DeepLink::Activated.Subscribe([](std::string url) { OnDeepLinkActivated(url); }));
    }
}

std::string DeepLinkManager::GetDeepLinkParameter(std::string_view key) {
    const Parameters& parameters = _deepLinkParameters.Get();
    const auto it = parameters.find(key);
    return it == parameters.end() ? std::string() : it->second;
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    // Only the first link of a run counts. Dropping the subscription here, inside the raise, is
    // safe: the event runs on a snapshot.
    if (!_waiting.Get()) return;
    _waiting = nullptr;
    Parse(url);
}

void DeepLinkManager::Parse(std::string_view url) {
    if (url.size() > MaxLinkLength) {
        engine::log::Warn("DeepLinkManager - ignored a deep link of {} bytes (at most {})", url.size(),
                          MaxLinkLength);
        return;
    }
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return;
    std::string_view query = url.substr(question + 1);
    if (const std::size_t second = query.find('?'); second != std::string_view::npos)
        query = query.substr(0, second);

    Parameters& parameters = _deepLinkParameters.Mutable();
    int skipped = 0;
    while (true) {
        const std::size_t slash = query.find('/');
        const std::string_view item = query.substr(0, slash);
        const std::size_t comma = item.find(',');
        if (comma == std::string_view::npos) {
            if (!item.empty()) ++skipped;
        } else {
            const std::string_view key = TrimBraces(item.substr(0, comma));
            std::string_view value = item.substr(comma + 1);
            value = TrimBraces(value.substr(0, value.find(',')));
            if (parameters.contains(key)) {
                ++skipped;
            } else {
                parameters.emplace(std::string(key), std::string(value));
            }
        }
        if (slash == std::string_view::npos) break;
        query.remove_prefix(slash + 1);
    }
    if (skipped > 0)
        engine::log::Warn("DeepLinkManager - skipped {} malformed or repeated items of the deep link",
                          skipped);
}

}  // namespace Vantora::Qarvel
