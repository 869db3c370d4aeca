/*
 * Simulates the game services by answering each accepted request at once through an event.
 * Authenticate stores the remembered flag but leaves the live one alone, and the reports and
 * screens go by the live one.
 */
#include "services/social/offline/SocialPlatformManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel::Development {

void SocialPlatformManager::Initialize(bool /*logEnabled*/) {
    if (IsLoggedin()) Authenticate();
}

// The callback is not called: the outcome goes out through AuthenticateCallback only.
void SocialPlatformManager::Authenticate(AuthenticateDone) {
    if (IsAuthenticated()) return;
    // Stored before the event, so a handler that asks IsLoggedin already sees true.
    SetIsLoggedin(true);
    _authenticate.Raise(true);
}

bool SocialPlatformManager::IsLoggedin() {
    return engine::PlayerPrefs::GetInt(SocialPlatformLoggedinKey, 0) == 1;
}

void SocialPlatformManager::SetIsLoggedin(bool loggedIn) {
    engine::PlayerPrefs::SetInt(SocialPlatformLoggedinKey, loggedIn ? 1 : 0);
}

void SocialPlatformManager::ReportScore(std::int64_t score, const std::string& boardID) {
    // A signed-out report is dropped, not queued for a later sign-in.
    if (IsAuthenticated()) _reportScore.Raise(score, boardID, true);
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (IsAuthenticated()) _reportProgress.Raise(achievementID, progress, true);
}

void SocialPlatformManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (IsAuthenticated()) _increment.Raise(achievementID, steps, true);
}

void SocialPlatformManager::ShowLeaderboards() {
    if (!IsAuthenticated()) Authenticate();
}

void SocialPlatformManager::ShowAchievements() {
    if (!IsAuthenticated()) Authenticate();
}

void SocialPlatformManager::OnApplicationPause(bool paused) {
    // Overwrites the remembered flag with the live one: after a merely simulated sign-in this
    // stores 0, and the next Initialize does not sign in.
    if (paused) SetIsLoggedin(IsAuthenticated());
}

}  // namespace Vantora::Qarvel::Development
