/*
 * Forwards each call to the service in the registry, which is looked up anew every time, so no
 * service is held here. Only the parameter form with the funnel flag does more: it sends the
 * event, then derives a second one from the same parameters.
 */
#include "services/analytics/QV_AnalyticsUtility.h"

#include <exception>

#include "engine/log/Log.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel {

namespace {

const std::vector<AnalyticPlatform> kAllPlatforms{AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase,
                                                  AnalyticPlatform::Facebook};

void SendFunnelEvent(const std::string& eventName, const EventParameters& parameters) {
    // A missing ScreenName passes; only one that is present and reads differently stops the funnel
    // event.
    if (eventName == "GD_LevelComplete") {
        if (const EventValue* screen = parameters.Find("ScreenName"); screen && ToString(*screen) != "Game")
            return;
    }
    if (parameters.Contains("LevelIndex_LevelTag")) return;
    const EventValue* tag = parameters.Find("LevelTag");
    const EventValue* index = parameters.Find("LevelIndex");
    // With LevelNumber 7 and Level 3 but no LevelIndex, 7 is sent, and under the key LevelIndex.
    if (!index) index = parameters.Find("LevelNumber");
    if (!index) index = parameters.Find("Level");
    if (!index || !tag || eventName.empty()) return;
    EventParameters funnel;
    funnel.Add("LevelIndex", *index);
    funnel.Add("LevelTag", *tag);
    funnel.Add("EventName", EventValue(eventName));
    // The funnel event itself carries an index and a tag, so sending it with the funnel flag set
    // would trigger another one without end; calling the service directly avoids that.
    Qarvel::AnalyticManager().SendEvent(QV_AnalyticsUtility::FunnelEventName, funnel);
}

}  // namespace

void QV_AnalyticsUtility::SendEvent(const std::string& eventName) {
    Qarvel::AnalyticManager().SendEvent(eventName, kAllPlatforms);
}

void QV_AnalyticsUtility::SendEvent(const std::string& eventName,
                                    const std::vector<AnalyticPlatform>& toPlatforms) {
    // Two backends give two separate calls, so the offline service records two events. An empty
    // list makes no call at all.
    for (const AnalyticPlatform platform : toPlatforms)
        Qarvel::AnalyticManager().SendEvent(eventName, {platform});
}

void QV_AnalyticsUtility::SendEventWithValue(const std::string& eventName, float value) {
    Qarvel::AnalyticManager().SendEvent(eventName, value, kAllPlatforms);
}

void QV_AnalyticsUtility::SendEventWithParameters(std::string eventName, EventParameters parameters,
                                                  bool fireFunnelEvent) {
    Qarvel::AnalyticManager().SendEvent(eventName, parameters);
    if (!fireFunnelEvent) return;
    // The event has already been handed over, so a failure here costs only the funnel event. The
    // first send stays outside the try: what it throws reaches the caller.
    try {
        SendFunnelEvent(eventName, parameters);
    } catch (const std::exception& e) {
        engine::log::Error("Problem with the funnel event");
        engine::log::Info("The funnel event of \"{}\" failed: {}", eventName, e.what());
    }
}

void QV_AnalyticsUtility::SendEventWithParameters(const std::string& eventName,
                                                  const EventParameters& parameters,
                                                  const std::vector<AnalyticPlatform>& platforms) {
    Qarvel::AnalyticManager().SendEvent(eventName, parameters, platforms);
}

void QV_AnalyticsUtility::SetUserProperties(const UserPropertyList& properties) {
    Qarvel::AnalyticManager().SetUserProperties(properties);
}

void QV_AnalyticsUtility::SetUserProperty(const std::string& property, const std::string& value) {
    Qarvel::AnalyticManager().SetUserProperty(property, value);
}

}  // namespace Vantora::Qarvel
