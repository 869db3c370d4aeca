#pragma once
// The local stand-in of the attribution SDK: appends what the attribution service would receive
// to "attribution_events.jsonl" in the data directory (services/root/JsonLinesFile.h):
//
//   "start"  appToken environment
//   "event"  eventToken [revenue currency] callbackParameters{...} partnerParameters{...}
//            [transactionId] [callbackId]
//
// Parameters keep their order. Once started it reports a fixed local attribution (tracker token
// "local", tracker name "Organic", device id "local-device"), so the attribution user properties
// are set in the frame of the start.

#include "services/attribution/sdk/IAttributionSdk.h"
#include "services/root/JsonLinesFile.h"

namespace Vantora::Qarvel::Production {

inline constexpr const char* AttributionEventsFileName = "attribution_events.jsonl";

class LocalAttributionSdk final : public IAttributionSdk {
public:
    std::string ObjectName() const override { return "AttributionSdk"; }
    void Start(AttributionSdkConfig config) override;
    std::optional<Attribution> GetAttribution() const override;
    void TrackEvent(const AttributionSdkEvent& event) override;

private:
    JsonLinesFile _file{AttributionEventsFileName};
    bool _started = false;
};

}  // namespace Vantora::Qarvel::Production
