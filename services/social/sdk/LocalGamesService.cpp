/*
 * Stands in for the games service with a signed-in flag held in memory. Authenticate sets the
 * flag, SignOut clears it, and each report answers with its current value. Callbacks run before
 * the method returns, so callers must be ready for a result during their own call.
 */
#include "services/social/sdk/LocalGamesService.h"

#include "engine/log/Log.h"

namespace Vantora::Qarvel::Production {

void LocalGamesService::Authenticate(Done done) {
    _authenticated = true;
    if (_debugLog) engine::log::Info("Games service: the local player is signed in");
    // The flag is already set here, so a callback that checks IsAuthenticated gets true.
    if (done) done(true);
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& boardID, Done done) {
    if (_debugLog) engine::log::Info("Games service: score {} on board {}", score, boardID);
    // A signed-out report still gets its answer, with false.
    if (done) done(_authenticated);
}

void LocalGamesService::ReportProgress(const std::string& achievementID, double progress, Done done) {
    if (_debugLog) engine::log::Info("Games service: achievement {} at {}", achievementID, progress);
    if (done) done(_authenticated);
}

void LocalGamesService::IncrementAchievement(const std::string& achievementID, int steps, Done done) {
    if (_debugLog) engine::log::Info("Games service: achievement {} up {} steps", achievementID, steps);
    if (done) done(_authenticated);
}

void LocalGamesService::ShowLeaderboardUI() {
    // Logged whatever the debug setting, since nothing else shows that the request arrived.
    engine::log::Info("Games service: the leaderboards screen does not exist on this platform");
}

void LocalGamesService::ShowAchievementsUI() {
    engine::log::Info("Games service: the achievements screen does not exist on this platform");
}

}  // namespace Vantora::Qarvel::Production
