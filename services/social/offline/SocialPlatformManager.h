#pragma once
// The offline game services: no platform behind it. Signing in is simulated: when the platform's
// local user is not signed in, Authenticate stores "SocialPlatformLoggedin" 1 and raises
// AuthenticateCallback(true) without changing the platform's own flag (so a second
// Authenticate does it all again). When the local user is signed in, nothing happens. The
// callback argument is never called.
//
// Reports raise their event with success only while the local user is signed in. The screens are
// not shown: signed out, they sign in (as above); signed in, they do nothing. SignOut does
// nothing. Initialize signs in when a sign-in is remembered; a pause stores whether the local
// user is signed in.
//
// The local user's flag: on this machine there is no platform account, so it reads false unless
// a test supplies one (SetLocalUserAuthenticated).

#include <functional>

#include "services/social/ISocialPlatformManager.h"

namespace Vantora::Qarvel::Development {

class SocialPlatformManager final : public ISocialPlatformManager {
public:
    engine::Event<bool>& AuthenticateCallback() override { return _authenticate; }
    engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() override { return _reportScore; }
    engine::Event<std::string, double, bool>& ReportProgressCallback() override { return _reportProgress; }
    engine::Event<std::string, int, bool>& IncrementAchievementCallback() override { return _increment; }

    void Initialize(bool logEnabled) override;
    void Authenticate(AuthenticateDone callback = nullptr) override;
    bool IsAuthenticated() override { return _localUserAuthenticated && _localUserAuthenticated(); }
    bool IsLoggedin() override;
    void SetIsLoggedin(bool loggedIn) override;
    void ReportScore(std::int64_t score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override {}
    void OnApplicationPause(bool paused) override;

    void SetLocalUserAuthenticated(std::function<bool()> flag) { _localUserAuthenticated = std::move(flag); }

private:
    engine::Event<bool> _authenticate;
    engine::Event<std::int64_t, std::string, bool> _reportScore;
    engine::Event<std::string, double, bool> _reportProgress;
    engine::Event<std::string, int, bool> _increment;
    std::function<bool()> _localUserAuthenticated;
};

}  // namespace Vantora::Qarvel::Development
