#pragma once
// The local stand-ins of the three analytics SDKs: each appends what its backend receives to its
// own JSON lines file in the data directory (services/root/JsonLinesFile.h), so a run leaves a
// readable record of every event, user property and switch.
//
//   file                           "type" of its lines and their other members
//   analytics_design_events.jsonl  "start"; "designEvent" event [value]; "eventSubmission" enabled;
//                                  "customDimension" slot value
//   analytics_events.jsonl         "event" event parameters{name: text | number}; "userProperty"
//                                  name value; "collectionEnabled" enabled; "logLevel" level
//   analytics_app_events.jsonl     "init"; "activateApp"; "appEvent" event [valueToSum]
//                                  parameters{...}; "advertiserIdCollection" enabled
//
// Parameters keep the order they were sent in. In the event backend's file an integer parameter
// is a JSON integer and a double one a JSON number with a fraction or exponent (5.0, 0.5), so
// the types the backend received can be told apart.
//
// Behaviour: the event SDK's dependency check reports the dependencies available, calling its
// continuation at once on the calling thread; the app-events SDK initialises at once.

#include <string>

#include "services/analytics/sdk/IAppEventsSdk.h"
#include "services/analytics/sdk/IDesignEventSdk.h"
#include "services/analytics/sdk/IEventSdk.h"
#include "services/root/JsonLinesFile.h"

namespace Vantora::Qarvel::Production {

inline constexpr const char* DesignEventsFileName = "analytics_design_events.jsonl";
inline constexpr const char* EventsFileName = "analytics_events.jsonl";
inline constexpr const char* AppEventsFileName = "analytics_app_events.jsonl";

class LocalDesignEventSdk final : public IDesignEventSdk {
public:
    std::string ObjectName() const override { return "DesignEventAnalytics"; }
    void Initialize() override;
    void SetEnabledEventSubmission(bool enabled) override;
    void NewDesignEvent(const std::string& eventName) override;
    void NewDesignEvent(const std::string& eventName, float value) override;
    void SetCustomDimension(int slot, const std::string& value) override;

private:
    JsonLinesFile _file{DesignEventsFileName};
};

class LocalEventSdk final : public IEventSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    FirebaseLogLevel LogLevel() const override { return _logLevel; }
    void SetLogLevel(FirebaseLogLevel level) override;

private:
    JsonLinesFile _file{EventsFileName};
    FirebaseLogLevel _logLevel = FirebaseLogLevel::Info;
};

class LocalAppEventsSdk final : public IAppEventsSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;

private:
    JsonLinesFile _file{AppEventsFileName};
    bool _initialized = false;
};

}  // namespace Vantora::Qarvel::Production
