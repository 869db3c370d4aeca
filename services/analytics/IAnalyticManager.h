#pragma once
// The analytics service as the services layer and the game's facade see it. One implementation
// lives in the services root's registry (Qarvel::AnalyticManager()): the device one
// (Production::AnalyticManager, three backends) or the offline one (Development::AnalyticManager).
//
// Parameter lists are ordered: EventParameters for events, DimensionMap (bucket name -> ascending
// threshold) for custom dimensions, UserPropertyList for several user properties at once.

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticPlatform.h"
#include "services/analytics/EventParameters.h"

namespace Vantora::Qarvel {

using DimensionMap = std::vector<std::pair<std::string, int>>;
using UserPropertyList = std::vector<std::pair<std::string, std::string>>;

class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableAnalytics() = 0;
    virtual void DisableAnalytics() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetConsentStatus(bool consentStatus) = 0;
    // The name form: the event alone, to each listed backend.
    virtual void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) = 0;
    // The value form: the event with one number, to each listed backend.
    virtual void SendEvent(const std::string& eventName, float value,
                           const std::vector<AnalyticPlatform>& platforms) = 0;
    // The parameter form: the event backend and the app-events backend.
    virtual void SendEvent(const std::string& label, const EventParameters& parameters) = 0;
    // The parameter-and-value form: the event backend and the app-events backend.
    virtual void SendEvent(const std::string& label, const EventParameters& parameters, float value) = 0;
    virtual void SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension) = 0;
    virtual void SetCustomDimension01(int value, const DimensionMap& dimension) = 0;
    virtual void SetCustomDimension02(int value, const DimensionMap& dimension) = 0;
    virtual void SetCustomDimension03(int value, const DimensionMap& dimension) = 0;
    // A number as a bucket name picked by ascending thresholds.
    virtual void SetUserProperty(const std::string& propertyLabel, int value,
                                 const std::vector<int>& valueList) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, const std::string& value) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // The parameter form addressed to a list of backends.
    virtual void SendEvent(const std::string& label, const EventParameters& parameters,
                           const std::vector<AnalyticPlatform>& platforms) = 0;
    virtual void SetUserProperties(const UserPropertyList& properties) = 0;
};

}  // namespace Vantora::Qarvel
