#pragma once
// Sign-in, scores and achievements over the platform's games service (sdk/IGamesService.h; the
// local stand-in unless one is given), with the sign-in remembered across launches:
// "SocialPlatformLoggedin" (int) is 1 after a successful sign-in and is rewritten from the live
// state at every pause, so the next launch signs in again by itself.
//
// - Initialize(logEnabled): the service's debug log, then activation; signs in when a sign-in
//   is remembered.
// - Authenticate(callback): signs the local user in; on the result a success stores 1, then
//   AuthenticateCallback(success) is raised, then `callback(success)` runs. When the user is
//   already signed in it returns at once: nothing is started, no event is raised and the
//   callback is not called (a caller checks IsAuthenticated first, as the Show calls do). A
//   failure leaves the stored flag as it was.
// - ReportScore, ReportProgress, IncrementAchievement: only while signed in (else nothing, no
//   event); the result is raised through the matching event.
// - ShowLeaderboards / ShowAchievements: the screen when signed in, else a sign-in that shows it
//   when it succeeds.
// - SignOut does not touch the stored flag; the next pause rewrites it.
// - OnApplicationPause(true) stores whether the user is signed in.
//
// Results that arrive after the manager is gone are dropped. Main thread only.

#include <memory>

#include "services/social/ISocialPlatformManager.h"
#include "services/social/sdk/IGamesService.h"

namespace Vantora::Qarvel::Production {

class SocialPlatformManager final : public ISocialPlatformManager {
public:
    explicit SocialPlatformManager(std::shared_ptr<IGamesService> service = nullptr);

    engine::Event<bool>& AuthenticateCallback() override { return _authenticate; }
    engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() override { return _reportScore; }
    engine::Event<std::string, double, bool>& ReportProgressCallback() override { return _reportProgress; }
    engine::Event<std::string, int, bool>& IncrementAchievementCallback() override { return _increment; }

    void Initialize(bool logEnabled) override;
    void Authenticate(AuthenticateDone callback = nullptr) override;
    bool IsAuthenticated() override { return _service->IsAuthenticated(); }
    bool IsLoggedin() override;
    void SetIsLoggedin(bool loggedIn) override;
    void ReportScore(std::int64_t score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override { _service->SignOut(); }
    void OnApplicationPause(bool paused) override;

private:
    // A result callback that does nothing once this manager is gone.
    template <class F>
    IGamesService::Done WhileAlive(F&& f) {
        return [alive = std::weak_ptr<bool>(_alive), f = std::forward<F>(f)](bool success) {
            if (alive.lock()) f(success);
        };
    }

    std::shared_ptr<IGamesService> _service;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Event<bool> _authenticate;
    engine::Event<std::int64_t, std::string, bool> _reportScore;
    engine::Event<std::string, double, bool> _reportProgress;
    engine::Event<std::string, int, bool> _increment;
    AuthenticateDone _showLeaderboardsAfterSignIn;
    AuthenticateDone _showAchievementsAfterSignIn;
};

}  // namespace Vantora::Qarvel::Production
