#pragma once
// The level sequencer of the main scene.
//
// Initialize() (GameManager calls it once, as the eighth manager of start-up) builds the level
// list once: for each identifier of GameConfig::LevelOrder() (a copy: a later change of the order
// does not change this run's list), the first record of the editor-made pool with that identifier;
// an identifier without a record is left out, a repeated one stays repeated. It then subscribes
// (its own LevelSessionCompleted, GamePanelUI::RestartLevelClicked, the host's MiniGameScored and
// MiniGameSecondaryScored, the host's two restart events, GameDataManager's RealScoreUpdated and
// RealSecondaryScoreUpdated), creates the Session() view and loads the saved level
// (GameDataManager::CurrentLevel) before it returns.
//
// LoadLevel(i) plays list position p = i mod count, with the unwrapped index i kept in the
// session (the level number shown is i + 1):
//   1. the front-offer kind: entry p of GameConfig::FrontMicroGameOrder() (read afresh at every
//      load) when the order has one, else -1;
//   2. a new session record (PrivateSessionData) becomes current;
//   3. the one-shot relays of the previous load that have not fired are dropped, and six new
//      ones subscribe to the host's MiniGameStarted, MiniGameFinished, FrontMicroGameStarted,
//      FrontMicroGameFinished, EndMicroGameStarted and EndMicroGameFinished; each drops itself
//      and re-raises the level event of the same meaning (MiniGameStarted -> LevelSessionStarted,
//      MiniGameFinished -> LevelSessionCompleted with the host's object, unchanged);
//   4. LevelDataLoaded: the host instantiates and activates the mini-game inside this raise, so
//      LevelSessionStarted (and FrontMicroGameFinished when no offer opens) come before it ends;
//   5. QV_AdUtility::ShowInterstitialAd("") on every load, restarts included; its answer is not
//      used (the services layer's own gap rules decide whether an ad shows).
// LoadNextLevel() loads Session().CurrentLevelIndex() + 1.
//
// Restarts: the heads-up restart and a mini-game's own restart without an own restart system
// raise LevelRestarted, then reload the current index (a new session: the scores start again
// from the banked totals). A mini-game with its own restart system only raises LevelRestarted.
//
// Session events: the host's score events add to the session's running score and are re-raised
// as Scored / SecondaryScored; money banked outside the level (GameDataManager's RealScoreUpdated
// and RealSecondaryScoreUpdated: bubbles, chests, purchases) adds its signed change and is
// re-raised as NonMiniGameRelatedScoreUpdated / ...SecondaryScoreUpdated. On LevelSessionCompleted
// (subscribed after GameManager, GameDataManager and the keys manager) the tutorial hand is
// hidden and, the first time a level of the game type completes, "MiniGamePlayed_" + code is
// stored as 1; the completion's success flag is not looked at.
//
// Design choices:
// - No level: when the level list comes out empty (no record for any identifier of the order, or
//   an empty order), "No Levels Found!" is logged as an error with what was searched, nothing is
//   subscribed, Session() stays empty and no level loads; every entry point (LoadNextLevel, the
//   restart handlers, GetNextMiniGameType) then logs and does nothing instead of failing.
// - A heads-up restart is ignored (and logged) once the running level's mini-game has begun to
//   finish (MiniGameManager::IsFinished: the key check and the half second before the take-down)
//   or when no mini-game is running (the level is over and the level-end popup moves on): the
//   level has been played and banked, and reloading it would lose its money and replay it.
// - A heads-up restart while a mini-game with its own restart system runs raises LevelRestarted
//   and reloads nothing: the host keeps that instance, and a reload would start a second one.
// - A negative saved level index (a damaged store) is logged and loaded as index 0.
// - The front-offer order is indexed by the position in the built list, as the configuration
//   defines it (a left-out identifier shifts the later offers by one; the order is made for a
//   pool with a record for every identifier).
// - Every subscription is bound to this component or held as a token by it, so a destroyed level
//   manager is never called; the Session() view then answers the defaults.
//
// Editor-set field (scene builder code, SetLevels): the pool of level records. Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/config/LevelData.h"
#include "core/config/MiniGameTypes.h"
#include "core/level/PrivateSessionData.h"
#include "core/level/SessionData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"
#include "ui/FeedbackType.h"

namespace game {

class LevelManager final : public engine::Component {
public:
    using SessionData = LevelSessionData;
    using PrivateSessionData = LevelPrivateSessionData;

    // Level events (static, raised synchronously in subscription order).
    static inline engine::StaticEvent<> LevelDataLoaded;
    static inline engine::StaticEvent<> LevelSessionStarted;
    static inline engine::StaticEvent<> FrontMicroGameStarted;
    static inline engine::StaticEvent<> FrontMicroGameFinished;
    static inline engine::StaticEvent<> EndMicroGameStarted;
    static inline engine::StaticEvent<> EndMicroGameFinished;
    // The host's completion object, unchanged: std::vector<std::any>{bool success, bool false}.
    static inline engine::StaticEvent<const std::any&> LevelSessionCompleted;
    static inline engine::StaticEvent<> LevelRestarted;
    static inline engine::StaticEvent<> MoneyCountChanged;  // never raised
    // Session events.
    static inline engine::StaticEvent<int, FeedbackType> Scored;
    static inline engine::StaticEvent<int, FeedbackType> SecondaryScored;
    static inline engine::StaticEvent<int, bool, FeedbackType> NonMiniGameRelatedScoreUpdated;
    static inline engine::StaticEvent<int, bool, FeedbackType> NonMiniGameRelatedSecondaryScoreUpdated;

    // The view of the current session; empty until Initialize built a non-empty level list.
    static const std::shared_ptr<const SessionData>& Session() { return _session.Get(); }
    // Set after the first load; nothing reads it.
    static bool IsInitialized() { return _isInitialized; }

    // Builds the level list, subscribes, creates Session() and loads the saved level.
    void Initialize();
    // Loads the level after the current one.
    void LoadNextLevel();
    // The mini-game kind of the level after the current one.
    MiniGameTypes GetNextMiniGameType() const;

    // Editor-set: the pool of level records. After Initialize, the ordered level list.
    void SetLevels(std::vector<LevelData> levels) { _levels = std::move(levels); }
    const std::vector<LevelData>& Levels() const { return _levels; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }

private:
    struct Relays {
        engine::Subscription miniGameStart, miniGameFinish, frontMicroGameStarted, frontMicroGameFinished,
            endMicroGameStarted, endMicroGameFinished;
    };

    void LoadLevel(int levelIndex);
    void SubscribeRelays();
    std::shared_ptr<const SessionData> MakeSessionView();
    bool HasLevels(const char* operation) const;

    void OnRestartLevelClicked();
    void OnMiniGameRestartedWithoutOwnRestartOption();
    void OnMiniGameRestartedWithHasOwnRestartOption();
    void OnMiniGameScored(int score, FeedbackType feedbackList);
    void OnMiniGameSecondaryScored(int score, FeedbackType feedbackList);
    void OnRealScoreUpdated(int changeAmount, bool showTextChange, FeedbackType feedbackList);
    void OnRealSecondaryScoreUpdated(int changeAmount, bool showTextChange, FeedbackType feedbackList);
    void OnLevelSessionCompleted(const std::any& obj);

    static inline engine::StaticValue<std::shared_ptr<const SessionData>> _session{
        std::shared_ptr<const SessionData>()};
    static inline engine::StaticValue<bool> _isInitialized{false};

    std::vector<LevelData> _levels;
    std::optional<LevelData> _currentLevelData;
    std::unique_ptr<PrivateSessionData> _currentSession;
    Relays _relays;
};

}  // namespace game
