#pragma once
// The platform's game services as the services layer offers them: sign-in (remembered across
// launches as "SocialPlatformLoggedin"), leaderboard scores, achievements and their screens.
// Events are reached through accessors; subscribe with an owner or keep the token.
// Implementations: production/SocialPlatformManager.h (over the games service) and
// offline/SocialPlatformManager.h. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Vantora::Qarvel {

class ISocialPlatformManager {
public:
    using AuthenticateDone = std::function<void(bool success)>;

    virtual ~ISocialPlatformManager() = default;

    virtual engine::Event<bool>& AuthenticateCallback() = 0;
    virtual engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() = 0;  // score, board, sent
    virtual engine::Event<std::string, double, bool>&
    ReportProgressCallback() = 0;  // achievement, progress, sent
    virtual engine::Event<std::string, int, bool>&
    IncrementAchievementCallback() = 0;  // achievement, steps, sent

    virtual void Initialize(bool logEnabled) = 0;
    virtual void Authenticate(AuthenticateDone callback = nullptr) = 0;
    virtual bool IsAuthenticated() = 0;
    virtual bool IsLoggedin() = 0;
    virtual void SetIsLoggedin(bool loggedIn) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardID) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// The stored sign-in flag both implementations share: 1 = a sign-in is remembered.
inline constexpr const char* SocialPlatformLoggedinKey = "SocialPlatformLoggedin";

}  // namespace Vantora::Qarvel
