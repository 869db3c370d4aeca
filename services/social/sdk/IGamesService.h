#pragma once
// What the platform's games service offers the services layer: sign-in of the local user with a
// result, the authenticated state, leaderboard scores, achievement progress and increments (each
// with a result), the native leaderboard and achievement screens, and sign-out. Results may
// arrive later, on the main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace Vantora::Qarvel::Production {

class IGamesService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IGamesService() = default;

    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes the games service the active social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardID, Done done) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Done done) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps, Done done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void SignOut() = 0;
};

}  // namespace Vantora::Qarvel::Production
