#pragma once
// The offline analytics service: needs no backend and sends nothing anywhere. It answers every
// call, keeps its two flags, checks parameter types like the event backend would, and records
// what it was sent so that tests (and the development build) can see the game's events.
//
// - Initialize() marks it initialised; before that every send returns at once, unchecked,
//   unrecorded and without log lines.
// - Enable/DisableAnalytics only flip the reported flag; no send consults it.
// - Once initialised: an empty backend list logs its error; a parameter of a type the event
//   backend does not take (a boolean) logs one error line per parameter and the walk goes on.
//   Every event, checked or not, is recorded in SentEvents(); user properties and custom
//   dimensions are recorded in UserProperties() as (label, value or bucket).
//
// Error lines: the two empty-backend-list texts of NoPlatformErrors.h, "SendEvent - Parameter type
// must be string, float, double, int, long" and "SendEvent with Value - Parameter type must be
// string, float, double, int, long : <key>".

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/IAnalyticManager.h"

namespace Vantora::Qarvel::Development {

class AnalyticManager final : public IAnalyticManager {
public:
    struct SentEvent {
        std::string name;
        EventParameters parameters;
        std::optional<float> value;
        // The backends addressed: the listed ones, or the event and app-events backends for the
        // parameter forms.
        std::vector<AnalyticPlatform> platforms;
    };

    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void EnableAnalytics() override { _isEnabled = true; }
    void DisableAnalytics() override { _isEnabled = false; }
    bool IsEnabled() const override { return _isEnabled; }
    void SetConsentStatus(bool) override {}
    void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& eventName, float value,
                   const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& label, const EventParameters& parameters) override;
    void SendEvent(const std::string& label, const EventParameters& parameters, float value) override;
    void SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension) override;
    void SetCustomDimension01(int, const DimensionMap&) override {}
    void SetCustomDimension02(int, const DimensionMap&) override {}
    void SetCustomDimension03(int, const DimensionMap&) override {}
    void SetUserProperty(const std::string& propertyLabel, int value,
                         const std::vector<int>& valueList) override;
    void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
    void OnApplicationPause(bool) override {}
    void SendEvent(const std::string& label, const EventParameters& parameters,
                   const std::vector<AnalyticPlatform>& platforms) override;
    void SetUserProperties(const UserPropertyList& properties) override;

    const std::vector<SentEvent>& SentEvents() const { return _sentEvents; }
    const UserPropertyList& UserProperties() const { return _userProperties; }
    // The recorded events of that name, in order.
    std::vector<SentEvent> EventsNamed(const std::string& name) const;
    void ClearRecords();

private:
    void Record(const std::string& name, const EventParameters& parameters, std::optional<float> value,
                std::vector<AnalyticPlatform> platforms);

    bool _isEnabled = false;
    bool _isInitialized = false;
    std::vector<SentEvent> _sentEvents;
    UserPropertyList _userProperties;
};

}  // namespace Vantora::Qarvel::Development
