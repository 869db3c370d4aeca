#pragma once
// What the design-event analytics backend's SDK offers the services layer: design events with
// or without a value, three custom dimensions and the event-submission switch.

#include <string>

namespace Vantora::Qarvel::Production {

class IDesignEventSdk {
public:
    virtual ~IDesignEventSdk() = default;

    // The name of the scene object the SDK's component must sit on.
    virtual std::string ObjectName() const = 0;
    virtual void Initialize() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewDesignEvent(const std::string& eventName, float value) = 0;
    // slot 1, 2 or 3.
    virtual void SetCustomDimension(int slot, const std::string& value) = 0;
};

}  // namespace Vantora::Qarvel::Production
