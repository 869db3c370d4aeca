#pragma once
// The games service on this machine, where there is no platform account: signing in succeeds at
// once (the local player is "signed in" until SignOut), reports succeed while signed in and fail
// otherwise, and the two native screens, which do not exist here, are logged as information.
// Nothing is sent anywhere; the state lasts for the run (the remembered sign-in across launches
// is the manager's "SocialPlatformLoggedin").

#include "services/social/sdk/IGamesService.h"

namespace Vantora::Qarvel::Production {

class LocalGamesService final : public IGamesService {
public:
    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override { _active = true; }
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    void ReportScore(std::int64_t score, const std::string& boardID, Done done) override;
    void ReportProgress(const std::string& achievementID, double progress, Done done) override;
    void IncrementAchievement(const std::string& achievementID, int steps, Done done) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    void SignOut() override { _authenticated = false; }

private:
    bool _debugLog = false;
    bool _active = false;
    bool _authenticated = false;
};

}  // namespace Vantora::Qarvel::Production
