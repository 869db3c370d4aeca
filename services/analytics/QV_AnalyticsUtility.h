#pragma once
// The game's analytics facade. Every operation goes to the analytics service of the services
// root's registry (Qarvel::AnalyticManager(), services/root/Qarvel.h).
//
// SendEventWithParameters(name, parameters, fireFunnelEvent) is the one the game uses for all its
// events. With the funnel flag it follows the event with the funnel event "GD_EventComplete",
// whose parameters are, in this order, "LevelIndex", "LevelTag" and "EventName" (index and tag
// keep their value types), unless one of these holds:
//   - the event is "GD_LevelComplete" and its "ScreenName" reads other than "Game";
//   - the parameters hold "LevelIndex_LevelTag";
//   - there is no "LevelTag", or no level number under "LevelIndex", else "LevelNumber", else
//     "Level" (looked up in that order);
//   - the event name is empty.
// The event itself is always passed on first. A failure while building the funnel event is
// logged as "Problem with the funnel event" and swallowed. Parameter values are never null in
// EventParameters, so "present" is what the rules test.
//
// Observing events in a test: install the offline service, which records what it is sent,
//
//     auto recorder = std::make_shared<Vantora::Qarvel::Development::AnalyticManager>();
//     recorder->Initialize();
//     Vantora::Qarvel::Qarvel::InstallAnalyticManager(recorder);
//     ... code under test ...
//     recorder->SentEvents()   // name, parameters, value, backends of each event, in order
//
// or run the device service and read the backends' JSON lines files (services/root/Qarvel.h).

#include <string>
#include <vector>

#include "services/analytics/AnalyticPlatform.h"
#include "services/analytics/EventParameters.h"
#include "services/analytics/IAnalyticManager.h"

namespace Vantora::Qarvel {

class QV_AnalyticsUtility {
public:
    QV_AnalyticsUtility() = delete;

    static constexpr const char* FunnelEventName = "GD_EventComplete";

    // The name form to all three backends.
    static void SendEvent(const std::string& eventName);
    // One name-form call per listed backend, in list order.
    static void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& toPlatforms);
    // The value form to all three backends.
    static void SendEventWithValue(const std::string& eventName, float value);
    // The parameter form, then (with the flag) the funnel event.
    static void SendEventWithParameters(std::string eventName, EventParameters parameters,
                                        bool fireFunnelEvent = false);
    // The parameter form addressed to a list of backends.
    static void SendEventWithParameters(const std::string& eventName, const EventParameters& parameters,
                                        const std::vector<AnalyticPlatform>& platforms);
    static void SetUserProperties(const UserPropertyList& properties);
    static void SetUserProperty(const std::string& property, const std::string& value);
};

}  // namespace Vantora::Qarvel
