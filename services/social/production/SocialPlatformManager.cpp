/*
 * Passes sign-in, reports and screens on to a games service and turns its results into events. The
 * live signed-in state is the service's own; the player's preferences hold only the remembered
 * flag, which Initialize reads to decide whether to sign in. Result callbacks go through
 * WhileAlive, since they capture this manager and may arrive late.
 */
#include "services/social/production/SocialPlatformManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "services/social/sdk/LocalGamesService.h"

namespace Vantora::Qarvel::Production {

SocialPlatformManager::SocialPlatformManager(std::shared_ptr<IGamesService> service)
    : _service(service ? std::move(service) : std::make_shared<LocalGamesService>()) {
    // Both follow-ups capture this manager without a guard of their own; they are run by the
    // guarded result callback in Authenticate.
    _showLeaderboardsAfterSignIn = [this](bool success) {
        if (success) _service->ShowLeaderboardUI();
    };
    _showAchievementsAfterSignIn = [this](bool success) {
        if (success) _service->ShowAchievementsUI();
    };
}

void SocialPlatformManager::Initialize(bool logEnabled) {
    _service->SetDebugLogEnabled(logEnabled);
    _service->Activate();
    // Comes after activation, as a remembered sign-in calls the service straight away.
    if (IsLoggedin()) Authenticate(nullptr);
}

void SocialPlatformManager::Authenticate(AuthenticateDone callback) {
    if (IsAuthenticated()) return;
    // The service may answer before this call returns, as LocalGamesService does, so the event and
    // the callback can run inside Authenticate.
    _service->Authenticate(WhileAlive([this, callback = std::move(callback)](bool success) {
        // Stored first, so event handlers and the callback already find IsLoggedin true.
        if (success) SetIsLoggedin(true);
        _authenticate.Raise(success);
        if (callback) callback(success);
    }));
}

bool SocialPlatformManager::IsLoggedin() {
    return engine::PlayerPrefs::GetInt(SocialPlatformLoggedinKey, 0) == 1;
}

void SocialPlatformManager::SetIsLoggedin(bool loggedIn) {
    engine::PlayerPrefs::SetInt(SocialPlatformLoggedinKey, loggedIn ? 1 : 0);
}

void SocialPlatformManager::ReportScore(std::int64_t score, const std::string& boardID) {
    if (!IsAuthenticated()) return;
    // The score and board are captured by value because the result may come after the caller's
    // string is gone.
    _service->ReportScore(score, boardID, WhileAlive([this, score, boardID](bool sent) {
                              _reportScore.Raise(score, boardID, sent);
                          }));
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (!IsAuthenticated()) return;
    _service->ReportProgress(achievementID, progress, WhileAlive([this, achievementID, progress](bool sent) {
                                 _reportProgress.Raise(achievementID, progress, sent);
                             }));
}

void SocialPlatformManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (!IsAuthenticated()) return;
    _service->IncrementAchievement(achievementID, steps, WhileAlive([this, achievementID, steps](bool sent) {
                                       _increment.Raise(achievementID, steps, sent);
                                   }));
}

void SocialPlatformManager::ShowLeaderboards() {
    if (IsAuthenticated()) {
        _service->ShowLeaderboardUI();
    } else {
        Authenticate(_showLeaderboardsAfterSignIn);
    }
}

void SocialPlatformManager::ShowAchievements() {
    if (IsAuthenticated()) {
        _service->ShowAchievementsUI();
    } else {
        Authenticate(_showAchievementsAfterSignIn);
    }
}

void SocialPlatformManager::OnApplicationPause(bool paused) {
    // After a SignOut that ended the live session, this stores 0, so the next Initialize does not
    // sign in again.
    if (paused) SetIsLoggedin(IsAuthenticated());
}

}  // namespace Vantora::Qarvel::Production
