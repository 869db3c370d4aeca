#pragma once
// One rewarded video asked for under one placement, following the ad facade's contract: Ask
// subscribes to the ad results, asks for a video and hands the first result of its own placement
// to `onResult` (results of other placements are ignored), then unsubscribes.
//
// - Without a loaded video, or when the ad layer refuses the show (then no result would come),
//   Ask shows the shared no-video feedback text, keeps nothing subscribed and returns false.
// - While a request waits for its result, IsPending() is true and a second Ask is refused
//   (returns false, shows nothing): a double tap asks once.
// - The subscription is a token held by the request: an owner that goes away takes it along, and
//   Cancel() drops a waiting request without calling anything.
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "services/ads/AdResult.h"

namespace game {

class RewardedRequest {
public:
    using ResultHandler = std::function<void(Vantora::Qarvel::AdResult)>;

    RewardedRequest() = default;
    RewardedRequest(const RewardedRequest&) = delete;  // its subscription refers to it
    RewardedRequest& operator=(const RewardedRequest&) = delete;

    bool Ask(std::string placement, ResultHandler onResult);
    bool IsPending() const { return static_cast<bool>(_onResult); }
    void Cancel();

private:
    std::string _placement;
    ResultHandler _onResult;
    engine::Subscription _subscription;
};

}  // namespace game
