#pragma once
// What the social network's app-events SDK offers the services layer: an initialisation with a
// completion callback, app activation, app events with an optional value to sum and a parameter
// list, and the advertiser-id collection switch.

#include <functional>
#include <optional>
#include <string>

#include "services/analytics/EventParameters.h"

namespace Vantora::Qarvel::Production {

class IAppEventsSdk {
public:
    virtual ~IAppEventsSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

}  // namespace Vantora::Qarvel::Production
