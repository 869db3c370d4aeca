#include "core/level/LevelManager.h"

#include <algorithm>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/panels/GamePanelUI.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

// ---- Level list ----------------------------------------------------------------------------

void LevelManager::Initialize() {
    const std::vector<LevelIDs> orderedIDs = GameConfig::LevelOrder();
    std::vector<LevelData> list;
    list.reserve(orderedIDs.size());
    for (LevelIDs id : orderedIDs) {
        auto found = std::find_if(_levels.begin(), _levels.end(),
                                  [id](const LevelData& level) { return level.LevelID() == id; });
        if (found != _levels.end()) list.push_back(*found);
    }
    const std::size_t poolSize = _levels.size();
    _levels = std::move(list);

    if (_levels.empty()) {
        engine::log::Error("No Levels Found!");
        engine::log::Error(
            "LevelManager: none of the {} identifiers of the level order has a record in the pool of {} "
            "levels; no level is loaded",
            orderedIDs.size(), poolSize);
        return;
    }

    LevelSessionCompleted.Subscribe(*this, [this](const std::any& obj) { OnLevelSessionCompleted(obj); });
    GamePanelUI::RestartLevelClicked.Subscribe(*this, [this] { OnRestartLevelClicked(); });
    MiniGameSystemManager::MiniGameScored.Subscribe(
        *this, [this](int score, FeedbackType feedback) { OnMiniGameScored(score, feedback); });
    MiniGameSystemManager::MiniGameSecondaryScored.Subscribe(
        *this, [this](int score, FeedbackType feedback) { OnMiniGameSecondaryScored(score, feedback); });
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Subscribe(
        *this, [this] { OnMiniGameRestartedWithoutOwnRestartOption(); });
    MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Subscribe(
        *this, [this] { OnMiniGameRestartedWithHasOwnRestartOption(); });
    GameDataManager::RealScoreUpdated.Subscribe(*this,
                                                [this](int change, bool showText, FeedbackType feedback) {
                                                    OnRealScoreUpdated(change, showText, feedback);
                                                });
    GameDataManager::RealSecondaryScoreUpdated.Subscribe(
        *this, [this](int change, bool showText, FeedbackType feedback) {
            OnRealSecondaryScoreUpdated(change, showText, feedback);
        });

    _session = MakeSessionView();

    int saved = GameDataManager::CurrentLevel();
    if (saved < 0) {
        engine::log::Warn("LevelManager: the saved level index {} is negative; loading level index 0", saved);
        saved = 0;
    }
    LoadLevel(saved);
    _isInitialized = true;
}

std::shared_ptr<const LevelManager::SessionData> LevelManager::MakeSessionView() {
    // Each getter reads the current record of this manager at the moment it is called; the
    // defaults answer before the first load and once the manager is gone.
    const engine::Ref<LevelManager> self(this);
    auto read = [self](auto member, auto fallback) {
        return [self, member, fallback] {
            const LevelManager* manager = self.Get();
            if (!manager || !manager->_currentSession) return fallback;
            return member(*manager->_currentSession);
        };
    };
    using Record = PrivateSessionData;
    return std::make_shared<const SessionData>(
        read([](const Record& r) { return r.CurrentLevelId; }, LevelIDs::Aa),
        read([](const Record& r) { return r.CurrentLevelIndex; }, 0),
        read([](const Record& r) { return r.ThisLevelShreddedMoneyCount; }, 0),
        read([](const Record& r) { return r.ThisLevelPlacedMoneyCount; }, 0),
        read([](const Record& r) { return r.MoneyCount(); }, 0),
        read([](const Record& r) { return r.MiniGameType.value_or(MiniGameTypes{}); }, MiniGameTypes{}),
        read([](const Record& r) { return r.Score; }, 0),
        read([](const Record& r) { return r.SecondaryScore; }, 0),
        read([](const Record& r) { return r.MiniGameLevelIndex; }, 0),
        read([](const Record& r) { return r.IsPrimaryMoneyBubbledLevel(); }, false),
        read([](const Record& r) { return r.IsSecondaryMoneyBubbledLevel(); }, false),
        read([](const Record& r) { return r.IsKeyUsingLevel(); }, false),
        read([](const Record& r) { return r.GameDescription(); }, std::string()),
        read([](const Record& r) { return r.HasPlayedThisMiniGameBefore(); }, false),
        read([](const Record& r) { return r.GameType(); }, std::string()),
        read([](const Record& r) { return r.RewardedPopupType; }, 0));
}

bool LevelManager::HasLevels(const char* operation) const {
    if (!_levels.empty() && _currentSession) return true;
    engine::log::Error("LevelManager::{}: there is no level to play (the level list is empty)", operation);
    return false;
}

// ---- Loading -------------------------------------------------------------------------------

void LevelManager::LoadLevel(int levelIndex) {
    const int count = LevelCount();
    const int position = levelIndex % count;
    _currentLevelData = _levels[static_cast<std::size_t>(position)];

    int rewardedPopupType = -1;
    const std::vector<int> frontOrder = GameConfig::FrontMicroGameOrder();
    if (!frontOrder.empty() && position < static_cast<int>(frontOrder.size()))
        rewardedPopupType = frontOrder[static_cast<std::size_t>(position)];

    _currentSession = std::make_unique<PrivateSessionData>(levelIndex, *_currentLevelData, rewardedPopupType);

    _relays = Relays{};  // the previous load's relays that have not fired
    SubscribeRelays();

    LevelDataLoaded.Raise();
    Vantora::Qarvel::QV_AdUtility::ShowInterstitialAd("");
}

void LevelManager::SubscribeRelays() {
    // One-shot: each drops its own token (safe during the raise) before it re-raises. The kind
    // the host passes is not used.
    Relays& r = _relays;
    r.miniGameStart = MiniGameSystemManager::MiniGameStarted.Subscribe([this](MiniGameTypes) {
        _relays.miniGameStart.Reset();
        LevelSessionStarted.Raise();
    });
    r.miniGameFinish =
        MiniGameSystemManager::MiniGameFinished.Subscribe([this](MiniGameTypes, const std::any& result) {
            _relays.miniGameFinish.Reset();
            LevelSessionCompleted.Raise(result);
        });
    r.frontMicroGameStarted = MiniGameSystemManager::FrontMicroGameStarted.Subscribe([this](MiniGameTypes) {
        _relays.frontMicroGameStarted.Reset();
        FrontMicroGameStarted.Raise();
    });
    r.frontMicroGameFinished = MiniGameSystemManager::FrontMicroGameFinished.Subscribe([this](MiniGameTypes) {
        _relays.frontMicroGameFinished.Reset();
        FrontMicroGameFinished.Raise();
    });
    r.endMicroGameStarted = MiniGameSystemManager::EndMicroGameStarted.Subscribe([this](MiniGameTypes) {
        _relays.endMicroGameStarted.Reset();
        EndMicroGameStarted.Raise();
    });
    r.endMicroGameFinished = MiniGameSystemManager::EndMicroGameFinished.Subscribe([this](MiniGameTypes) {
        _relays.endMicroGameFinished.Reset();
        EndMicroGameFinished.Raise();
    });
}

void LevelManager::LoadNextLevel() {
    if (!HasLevels("LoadNextLevel")) return;
    LoadLevel(_currentSession->CurrentLevelIndex + 1);
}

MiniGameTypes LevelManager::GetNextMiniGameType() const {
    if (!HasLevels("GetNextMiniGameType")) return MiniGameTypes{};
    const int position = (_currentSession->CurrentLevelIndex + 1) % LevelCount();
    return _levels[static_cast<std::size_t>(position)].MiniGameType();
}

// ---- Restarts ------------------------------------------------------------------------------

void LevelManager::OnRestartLevelClicked() {
    if (!HasLevels("OnRestartLevelClicked")) return;
    const engine::Ref<MiniGameManager> running = MiniGameSystemManager::CurrentMiniGameManager;
    if (!running || running->IsFinished()) {
        engine::log::Info("LevelManager: restart ignored; level {} has already finished",
                          _currentSession->CurrentLevelIndex + 1);
        return;
    }
    const bool ownRestart = running->HasOwnRestartSystem();  // the host takes it down in the raise
    LevelRestarted.Raise();
    if (ownRestart) return;  // the host keeps it; a reload would start a second instance
    LoadLevel(_currentSession->CurrentLevelIndex);
}

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() {
    if (!HasLevels("OnMiniGameRestartedWithoutOwnRestartOption")) return;
    LevelRestarted.Raise();
    LoadLevel(_currentSession->CurrentLevelIndex);
}

void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() {
    LevelRestarted.Raise();
}

// ---- Session -------------------------------------------------------------------------------

void LevelManager::OnMiniGameScored(int score, FeedbackType feedbackList) {
    if (_currentSession) _currentSession->Score += score;
    Scored.Raise(score, feedbackList);
}

void LevelManager::OnMiniGameSecondaryScored(int score, FeedbackType feedbackList) {
    if (_currentSession) _currentSession->SecondaryScore += score;
    SecondaryScored.Raise(score, feedbackList);
}

void LevelManager::OnRealScoreUpdated(int changeAmount, bool showTextChange, FeedbackType feedbackList) {
    if (_currentSession) _currentSession->Score += changeAmount;
    NonMiniGameRelatedScoreUpdated.Raise(changeAmount, showTextChange, feedbackList);
}

void LevelManager::OnRealSecondaryScoreUpdated(int changeAmount, bool showTextChange,
                                               FeedbackType feedbackList) {
    if (_currentSession) _currentSession->SecondaryScore += changeAmount;
    NonMiniGameRelatedSecondaryScoreUpdated.Raise(changeAmount, showTextChange, feedbackList);
}

void LevelManager::OnLevelSessionCompleted(const std::any& /*obj*/) {
    TutorialManager::HideHand();
    if (_currentSession && !_currentSession->HasPlayedThisMiniGameBefore())
        engine::PlayerPrefs::SetInt(PrivateSessionData::PlayedKey(_currentSession->GameType()), 1);
}

}  // namespace game
