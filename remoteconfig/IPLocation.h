#pragma once
// A one-shot lookup of the device's country from its public IP address: one HTTPS GET of the
// path "/json/" on an IP-geolocation service, whose JSON reply holds "status" and "country".
// The country code goes into the "ConfigTag" analytics event of every fetched configuration.
//
// The service's host is the setting "IPLocationHost" (services/root/QarvelSettings.h), for
// example "ipapi.example" or "127.0.0.1:8080" for a local service; the request always goes to
// "https://<host>/json/". Without a host the lookup is skipped and logged, and Data() stays as
// it is. The host is checked to be a plain host name or address with an optional port, so a
// setting cannot turn the request into another URL. Only tests may change the scheme
// (SetSchemeForTests), for a plain-HTTP loopback server.
//
// Data() moves from Status "NotFetchedYet", Country "-" to Status "NotRespondedYet" when the
// lookup starts, and then at most once:
//   - a network error, HTTP error status, time-out (10 s) or a reply over 16 KiB: the error is
//     logged, Data() stays "NotRespondedYet", "-";
//   - no record, that is an empty (or blank) body or the JSON null: Status "Failed";
//   - a body that is not valid JSON, or JSON that is not an object: logged, nothing changes;
//   - an object without a non-empty "country" text: nothing changes;
//   - otherwise Data() = the reply's "status" (none when absent) and "country".
// Members are matched without regard to letter case; other members are ignored. The parse is
// bounded (the size cap, then a nesting limit); the country text is capped at 16 characters.
// The request runs on a worker thread (engine/net), the result is taken in on the main thread.
// TLS certificates are always verified.

#include <optional>
#include <string>

#include "engine/core/WorldStatic.h"

namespace engine {
class Component;
}

namespace Vantora::Qarvel::IPLocation {

class IPLocation {
public:
    struct IPLocationData {
        static constexpr const char* SuccessResult = "success";
        std::optional<std::string> Status;
        std::string Country = "-";
    };

    static constexpr const char* HostSettingKey = "IPLocationHost";

    IPLocation() = delete;

    // Starts the lookup. `host` is the component that asked (the reply is dropped if it is gone
    // by then).
    static void FetchCountry(engine::Component& host);

    static const IPLocationData& Data() { return _data; }
    static void SetData(IPLocationData data) { _data = std::move(data); }

    // Reads a reply body into Data() as described above (exposed for tests).
    static void TakeReply(const std::string& body);

    static void SetSchemeForTests(std::string scheme) { _scheme = std::move(scheme); }

private:
    static inline engine::StaticValue<IPLocationData> _data{IPLocationData{"NotFetchedYet", "-"}};
    static inline engine::StaticValue<std::string> _scheme{std::string("https")};
};

}  // namespace Vantora::Qarvel::IPLocation
