#pragma once
// What the attribution SDK offers the services layer: a start with the application's token, the
// environment and an attribution-changed callback; the current attribution (tracker token,
// tracker name, device id), if any yet; and tracking of events.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Qarvel::Production {

struct Attribution {
    std::string trackerToken;
    std::string trackerName;
    std::string adid;  // the device id at the attribution service
};

struct AttributionSdkConfig {
    std::string appToken;
    std::string environment;  // "production"
    bool suppressLogging = true;
    std::function<void(const Attribution&)> attributionChanged;
};

struct AttributionSdkEvent {
    std::string eventToken;
    std::optional<std::pair<double, std::string>> revenue;  // amount, currency
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::string transactionId;
    std::string callbackId;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // The name of the scene object the SDK routes its callbacks to.
    virtual std::string ObjectName() const = 0;
    virtual void Start(AttributionSdkConfig config) = 0;
    virtual std::optional<Attribution> GetAttribution() const = 0;
    virtual void TrackEvent(const AttributionSdkEvent& event) = 0;
};

}  // namespace Vantora::Qarvel::Production
