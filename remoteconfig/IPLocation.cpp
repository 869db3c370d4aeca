/*
 * Asks a configured server for the caller's country and keeps the answer in _data, which is shared
 * by all uses of the class. FetchCountry checks the host setting, stores a placeholder and sends
 * the request; the reply handler passes a good response to TakeReply, which replaces the data only
 * when a country was found.
 */
#include "remoteconfig/IPLocation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "remoteconfig/Utilities.h"
#include "services/root/QarvelSettings.h"

namespace Vantora::Qarvel::IPLocation {

namespace {

constexpr std::size_t kMaxReplyBytes = 16 * 1024;
constexpr std::size_t kMaxCountryLength = 16;
constexpr int kMaxDepth = 8;

// The host is pasted into a URL, so characters such as '/', '@' and '?' are refused: "host/path"
// fails, while a port or a bracketed IPv6 address passes.
bool IsPlainHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) return false;
    }
    return true;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// A blank body or JSON null changes only the status, to "Failed"; malformed, non-object or too
// deeply nested replies leave the data as it was.
void IPLocation::TakeReply(const std::string& body) {
    const bool blank = std::ranges::all_of(body, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // Parsing without exceptions: bad text gives a discarded value, tested below. A blank body
    // would be discarded too, hence its own test first.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (blank || json.is_null()) {
        _data.Mutable().Status = "Failed";
        return;
    }
    if (json.is_discarded() || !json.is_object() ||
        !OrvikConfig::Utilities::IsNestedAtMost(json, kMaxDepth)) {
        engine::log::Warn("IP country lookup: the reply is not a JSON object; ignored");
        return;
    }
    IPLocationData reply;
    reply.Status.reset();
    reply.Country.clear();
    // Keys match in any letter case. Items come in sorted order, so with both "Country" and
    // "country" present the lower-case one wins.
    for (const auto& [key, value] : json.items()) {
        const std::string name = Lower(key);
        if (name == "status" && value.is_string()) reply.Status = value.get<std::string>();
        if (name == "country" && value.is_string()) reply.Country = value.get<std::string>();
    }
    // Without a country the status is dropped as well.
    if (reply.Country.empty()) return;
    reply.Country = OrvikConfig::Utilities::SanitizeForLog(reply.Country, kMaxCountryLength);
    // Holds the limit whatever length the sanitiser returns.
    if (reply.Country.size() > kMaxCountryLength) reply.Country.resize(kMaxCountryLength);
    _data = std::move(reply);
}

void IPLocation::FetchCountry(engine::Component& host) {
    const std::string server = QarvelSettings::GetString(HostSettingKey, "");
    if (server.empty()) {
        engine::log::Info("IP country lookup skipped: no \"{}\" setting", HostSettingKey);
        return;
    }
    if (!IsPlainHost(server)) {
        engine::log::Error("IP country lookup skipped: the \"{}\" setting is not a host name",
                           HostSettingKey);
        return;
    }
    // Set only after the host checks, so a skipped lookup keeps earlier data; a failed request
    // leaves this placeholder standing.
    _data = IPLocationData{"NotRespondedYet", "-"};
    engine::net::HttpRequest request;
    request.url = _scheme.Get() + "://" + server + "/json/";
    request.timeoutSeconds = 10.0;
    request.maxResponseBytes = kMaxReplyBytes;
    engine::Ref<engine::Component> asker(host);
    engine::net::SendAsync(std::move(request), [asker](engine::net::HttpResponse response) {
        // If the asking component is gone, the reply is dropped and the data stays unchanged.
        if (!asker) return;
        if (!response.ok) {
            engine::log::Error("IP country lookup failed: {}", response.error);
            return;
        }
        TakeReply(response.body);
    });
}

}  // namespace Vantora::Qarvel::IPLocation
