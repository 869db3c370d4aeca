/*
 * Awake publishes the instance that the static accessors read, subscribes the level-flow handlers
 * and then initialises the managers one after another. From then on the component only reacts: its
 * handlers pass popup and overlay work to the UIManager and level loading to the LevelManager. It
 * owns no game state beyond its references, and tests each one before use because a scene may
 * leave it empty.
 */
#include "core/game/GameManager.h"

#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Application.h"
#include "meta/keys/RewardedKeysManager.h"
#include "meta/shop/ShopMetaManager.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/LevelEndPopupUI.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {
constexpr int kTargetFrameRate = 60;

// Runs `initialize` on the referenced manager, or logs the missing reference.
template <class T, class F>
void InitializeIfSet(const engine::Ref<T>& manager, const char* name, F&& initialize) {
    // The work comes in as a callable, so the managers need no common base class. The name comes
    // in as text for the log line.
    if (T* m = manager.Get()) {
        initialize(*m);
        return;
    }
    engine::log::Error("GameManager: the scene has no {}; its start-up step is skipped", name);
}
}  // namespace

// The accessors share their names with the manager classes. Inside GameManager a plain
// LevelManager therefore means the function, and the types need the game:: prefix here and below.
// Each accessor returns an empty reference while no GameManager is set, so callers must test the
// result.
engine::Ref<game::UIManager> GameManager::UIManager() {
    return _instance ? _instance->_uIManager : nullptr;
}
engine::Ref<game::LevelManager> GameManager::LevelManager() {
    return _instance ? _instance->_levelManager : nullptr;
}
engine::Ref<game::GameDataManager> GameManager::GameDataManager() {
    return _instance ? _instance->_gameDataManager : nullptr;
}
engine::Ref<game::AssetsManager> GameManager::AssetsManager() {
    return _instance ? _instance->_assetsManager : nullptr;
}
engine::Ref<game::MiniGameSystemManager> GameManager::MiniGameSystemManager() {
    return _instance ? _instance->_miniGameSystemManager : nullptr;
}
engine::Ref<game::TutorialManager> GameManager::TutorialManager() {
    return _instance ? _instance->_tutorialManager : nullptr;
}
engine::Ref<game::Managers::RewardedKeysManager> GameManager::RewardedKeysManager() {
    return _instance ? _instance->_rewardedKeysManager : nullptr;
}
engine::Ref<game::RewardedObjectManager> GameManager::RewardedObjectManager() {
    return _instance ? _instance->_rewardedObjectManager : nullptr;
}

// ---- Start-up ------------------------------------------------------------------------------

void GameManager::Awake() {
    // Set before the managers initialise, so that code they run can already reach the other
    // managers through the accessors. What it gets then may be a manager whose own Initialize has
    // not run yet.
    _instance = engine::Ref<GameManager>(this);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Input::SetMultiTouchEnabled(true);
    InitializeManagers();
}

void GameManager::InitializeManagers() {
    // A level event raised by one of the initialisations below reaches the handlers only because
    // they are subscribed by then.
    RegisterToGamePlayEventsBeforeInitialization();
    InitializeIfSet(_rewardedObjectManager, "RewardedObjectManager",
                    [](game::RewardedObjectManager& m) { m.Initialize(); });
    // This step copies a reference instead of calling the manager, so it does not go through
    // InitializeIfSet and logs the same kind of error itself. VibrationManager takes its timer
    // host from this static, so haptics requested before this point find no host.
    if (_assetsManager)
        game::AssetsManager::_instance = _assetsManager;
    else
        engine::log::Error("GameManager: the scene has no AssetsManager; its start-up step is skipped");
    InitializeIfSet(_gameDataManager, "GameDataManager", [](game::GameDataManager& m) { m.Initialize(); });
    InitializeIfSet(_uIManager, "UIManager", [](game::UIManager& m) { m.Initialize(); });
    InitializeIfSet(_miniGameSystemManager, "MiniGameSystemManager",
                    [](game::MiniGameSystemManager& m) { m.Initialize(); });
    InitializeIfSet(_rewardedKeysManager, "RewardedKeysManager",
                    [](game::Managers::RewardedKeysManager& m) { m.Initialize(); });
    InitializeIfSet(_tutorialManager, "TutorialManager", [](game::TutorialManager& m) { m.Initialize(); });
    if (_shopMetaManager) _shopMetaManager->Initialize();
    // Loading the saved level can already lead to the session and micro-game events, whose
    // handlers open overlays through the UIManager. Moving this line up would let them work with
    // managers that are not initialised.
    InitializeIfSet(_levelManager, "LevelManager", [](game::LevelManager& m) { m.Initialize(); });
    InitializeIfSet(_rateUsManager, "RateUsManager", [](game::RateUsManager& m) { m.Initialize(); });
}

void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
    LevelEndPopupUI::NextLevelClicked.Subscribe(*this, [this] { OnNextLevelClicked(); });
    game::LevelManager::LevelSessionCompleted.Subscribe(
        *this, [this](const std::any& parameters) { OnLevelSessionCompleted(parameters); });
    game::LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    game::LevelManager::FrontMicroGameStarted.Subscribe(*this, [this] { OnFrontMicroGameStarted(); });
    game::LevelManager::FrontMicroGameFinished.Subscribe(*this, [this] { OnFrontMicroGameFinished(); });
    game::LevelManager::EndMicroGameStarted.Subscribe(*this, [this] { OnEndMicroGameStarted(); });
    game::LevelManager::EndMicroGameFinished.Subscribe(*this, [this] { OnEndMicroGameFinished(); });
}

// ---- Level flow ----------------------------------------------------------------------------

void GameManager::OnLevelSessionCompleted(const std::any& parameters) {
    // The parameters are passed on as the same std::any without being opened, so a change to the
    // completion object needs no change here.
    if (_uIManager) _uIManager->ChangeToPopup(PopupTypes::LevelEndPopup, parameters);
}

void GameManager::OnNextLevelClicked() {
    // Tested again at click time, because start-up only logs a missing manager and carries on.
    if (_levelManager)
        _levelManager->LoadNextLevel();
    else
        engine::log::Error("GameManager: the next level was asked for, but the scene has no LevelManager");
}

void GameManager::OnFrontMicroGameFinished() {
    const auto& session = game::LevelManager::Session();
    // The flags below are read from the session, so without one there is nothing to decide.
    if (!_uIManager || !session) return;
    // The two tests are independent: a level with both flags opens both overlays, and a level with
    // neither opens none.
    if (session->IsPrimaryMoneyBubbledLevel())
        _uIManager->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    if (session->IsSecondaryMoneyBubbledLevel())
        _uIManager->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

void GameManager::OnEndMicroGameStarted() {
    CloseMoneyBubbleOverlays();
}
// Closes them a second time, so an overlay opened between the two events does not outlast the
// mini-game.
void GameManager::OnEndMicroGameFinished() {
    CloseMoneyBubbleOverlays();
}

// Does not look at the session's flags, so it works even when the session has changed or gone
// since the overlays opened. It asks for both to close whether or not they are open, and
// CloseOverlay has to accept that.
void GameManager::CloseMoneyBubbleOverlays() {
    if (!_uIManager) return;
    _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

// This handler and the next are subscribed but do nothing; work added to them runs without a
// change to the registration.
void GameManager::OnLevelSessionStarted() {}
void GameManager::OnFrontMicroGameStarted() {}

}  // namespace game
