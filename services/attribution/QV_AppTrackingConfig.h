#pragma once
// Ad-goal points and attribution tokens (a configuration asset on the services root): the event
// tokens of the three ad goals, the token the remote configuration sends after applying a fetched
// configuration, the goal points per counted interstitial and rewarded show, and the ascending
// point thresholds of goals 1, 2 and 3. The defaults are those of a new asset.

#include <string>
#include <vector>

namespace Vantora::Qarvel {

struct QV_AppTrackingConfig {
    std::string AdGoal1ID;
    std::string AdGoal2ID;
    std::string AdGoal3ID;
    std::string RemoteConfigToken;
    int InterstitialPoint = 10;
    int RewardedPoint = 25;
    std::vector<int> GoalThresholdArray{250, 400, 600};
};

}  // namespace Vantora::Qarvel
