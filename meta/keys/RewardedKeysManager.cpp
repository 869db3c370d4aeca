/*
 * Carries a level's key from its pickup to the chest room and back to the level. A popped balloon
 * or a key reported by a mini-game goes to the key slots and raises BubblePopped; the count change
 * comes back through OnKeyCountUpdated, which marks the level collected or, at three keys, starts
 * the room. _roomState guards that cycle: opening needs Idle, closing needs Open, and both finish
 * in a delayed call. Events run their handlers synchronously, so CheckKeysAndDo can read the state
 * right after a pop to learn whether it has to wait.
 */
#include "meta/keys/RewardedKeysManager.h"

#include <utility>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/shared/PhysicsSyncLoop.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/OverlayTypes.h"
#include "ui/manager/TransitionParticleTypes.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

namespace game::Managers {

namespace {

constexpr float kAfterChestRoomClosedDelay = 1.0f;
constexpr float kChestRoomOpenDelay = 0.5f;   // unscaled: the game is frozen
constexpr float kChestRoomCloseDelay = 0.5f;  // scaled: the game runs again

// Without a level session the answer is false, so the key flow stays off between levels.
bool IsKeyUsingLevel() {
    const auto& session = LevelManager::Session();
    return session && session->IsKeyUsingLevel();
}

bool RunningMiniGameCollectsItsOwnKey() {
    const MiniGameManager* miniGame = MiniGameSystemManager::CurrentMiniGameManager.Get();
    return miniGame && miniGame->HasOwnKeyCollectionImplementation();
}

int StoredLevelKeyCount() {
    return engine::PlayerPrefs::GetInt(RewardedKeysManager::THISLEVELCOLLECTEDKEYCOUNT, 0);
}

engine::Ref<KeySlotsRect3DOverlayUI> KeySlotsOverlay() {
    auto uiManager = GameManager::UIManager();
    auto overlay =
        uiManager ? uiManager->GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI)
                  : engine::Ref<KeySlotsRect3DOverlayUI>();
    if (!overlay)
        engine::log::Warn("RewardedKeysManager: no key slots overlay; the key does not fly to its slot");
    return overlay;
}

// Calling an empty std::function throws, so callers that pass no action are filtered out here.
void Run(const std::function<void()>& action) {
    if (action) action();
}

void ShowTransition() {
    if (auto ui = GameManager::UIManager()) ui->ShowTransition(TransitionParticleTypes::HeavenParticles);
}

}  // namespace

void RewardedKeysManager::Initialize() {
    _instance = engine::Ref<RewardedKeysManager>(this);
    Floating3DRewardedKeyBubbleUIElement::Popped.Subscribe(
        *this, [this](Floating3DItemOverlayUIElement& element) { OnRewardedKeyBubblePopped(element); });
    MiniGameSystemManager::MiniGameInGameKeyCollected.Subscribe(
        *this, [this](engine::Vector3 position, engine::Quaternion rotation) {
            OnMiniGameInGameKeyCollected(position, rotation);
        });
    GameDataManager::KeyCountUpdated.Subscribe(*this, [this] { OnKeyCountUpdated(); });
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    LevelManager::LevelSessionCompleted.Subscribe(
        *this, [this](const std::any& result) { OnLevelSessionCompleted(result); });
    BaseChestBehaviour::ChestOpened.Subscribe(*this, [this](int amount, bool isRewarded, bool primary) {
        OnChestOpened(amount, isRewarded, primary);
    });
    if (_heavenchestOpeningMetaMiniGameManager)
        _heavenchestOpeningMetaMiniGameManager->ChestGameFinished.Subscribe(
            *this, [this] { OnChestGameFinished(); });
    else
        engine::log::Warn("RewardedKeysManager: no chest room; three keys open nothing");
}

void RewardedKeysManager::Start() {
    if (!GameConfig::CanShowKeySlotsOverlay()) return;
    if (auto ui = GameManager::UIManager()) ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

int RewardedKeysManager::CollectedKeyCountOnThisLevel() const {
    return StoredLevelKeyCount();
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled() const {
    return IsKeyUsingLevel();
}

engine::Ref<game::ChestOpeningMetaMiniGameManager> RewardedKeysManager::ChestOpeningMetaMiniGameManager() {
    return _instance ? _instance->_currentChestOpeningMetaMiniGameManager
                     : engine::Ref<game::ChestOpeningMetaMiniGameManager>();
}

bool RewardedKeysManager::IsThisLevelCollected() const {
    return StoredLevelKeyCount() > 0;
}

// With no mini-game running the second test passes, so the level session alone decides.
bool RewardedKeysManager::IsManagedKeyLevel() {
    return IsKeyUsingLevel() && !RunningMiniGameCollectsItsOwnKey();
}

void RewardedKeysManager::CheckKeysAndDo(std::function<void()> onChecked) {
    RewardedKeysManager* self = _instance.Get();
    if (!self) {
        Run(onChecked);
        return;
    }
    // Tested before the collected check: the third key has already marked the level collected
    // through the nested count update, so the check below would let the level end while the room
    // is still opening.
    if (self->_roomState != ChestRoomState::Idle) {
        self->RunAfterChestRoomCloses(std::move(onChecked));
        return;
    }
    if (!IsManagedKeyLevel() || self->IsThisLevelCollected()) {
        Run(onChecked);
        return;
    }
    // A pop now counts the key while the level ends; when it was the third, it has opened the
    // chest room, and the level ends 1 s after the room has closed.
    self->PopKeyBalloonIfNotPopped();
    // The pop's return value is not needed. With 2 keys held, the pop raises the count to 3 and
    // OpenChestGame leaves Idle before the pop returns; with 0 or 1 held the state is still Idle
    // and the level ends at once.
    if (self->_roomState != ChestRoomState::Idle) {
        self->RunAfterChestRoomCloses(std::move(onChecked));
        return;
    }
    Run(onChecked);
}

void RewardedKeysManager::RunAfterChestRoomCloses(std::function<void()> onChecked) {
    // Bound to the manager and dropped by itself, so it runs once.
    const engine::Ref<RewardedKeysManager> owner(this);
    RewardedGameClosed.Subscribe(*this, [owner, onChecked = std::move(onChecked)] {
        RewardedGameClosed.Unsubscribe(*owner);
        // The delay belongs to the manager's object, so onChecked is dropped if that object goes
        // away during the second.
        engine::Tween::DelayedCall(owner->gameObject(), kAfterChestRoomClosedDelay,
                                   [onChecked] { Run(onChecked); });
    });
}

// False means either that there is no overlay or that the overlay popped nothing now.
bool RewardedKeysManager::PopKeyBalloonIfNotPopped() {
    auto uiManager = GameManager::UIManager();
    auto overlay = uiManager ? uiManager->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(
                                   OverlayTypes::Floating3DRewardedKeyOverlayUI)
                             : engine::Ref<Floating3DRewardedKeyBubbleOverlayUI>();
    if (!overlay) {
        engine::log::Warn("RewardedKeysManager: no key balloon overlay to pop");
        return false;
    }
    return overlay->PopIfNotPopped();
}

void RewardedKeysManager::ReopenKeyLayer() {
    // Unlike IsManagedKeyLevel, this also demands a running mini-game; between mini-games the
    // balloon stays closed.
    if (!IsKeyUsingLevel() || !MiniGameSystemManager::CurrentMiniGameManager ||
        RunningMiniGameCollectsItsOwnKey() || IsThisLevelCollected())
        return;
    if (auto uiManager = GameManager::UIManager())
        uiManager->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

void RewardedKeysManager::OnLevelSessionStarted() {
    auto uiManager = GameManager::UIManager();
    // The stored count outlives a restart, so replaying a level whose key is already taken lands
    // here and closes any balloon overlay left open.
    if (!IsManagedKeyLevel() || IsThisLevelCollected()) {
        if (uiManager) uiManager->CloseOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
        return;
    }
    // The UI manager is looked up again when the call fires instead of being captured, since it
    // may be gone by then.
    engine::Tween::DelayedCall(gameObject(), engine::Time::FixedDeltaTime(), [] {
        auto ui = GameManager::UIManager();
        if (!ui) return;
        // The balloon is reset before its overlay opens, so one popped on an earlier level is not
        // shown in its popped state.
        if (auto overlay = ui->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(
                OverlayTypes::Floating3DRewardedKeyOverlayUI))
            overlay->ResetBubble();
        ui->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    });
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(Floating3DItemOverlayUIElement& element) {
    // The event passes the base element type, so the cast sorts out other balloons; returning here
    // also skips BubblePopped, and no key is counted.
    auto* balloon = dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(&element);
    if (!balloon) {
        engine::log::Error("RewardedKeysManager: a popped balloon that is not a key balloon was ignored");
        return;
    }
    const engine::Ref<engine::GameObject> keyObject = balloon->KeyObject();
    // The count is read before BubblePopped raises it, so it serves as the zero-based slot: with 1
    // key held the new key goes to slot 1, then the count becomes 2. Raising the event first would
    // shift each key by one slot.
    if (auto slots = KeySlotsOverlay()) slots->PlaceKey(GameDataManager::KeyCount(), keyObject, [] {});
    if (keyObject) keyObject->SetActive(false);
    BubblePopped.Raise();
}

// The mini-game keeps its own key object, so only a screen position and a rotation reach the
// slots. As with the balloon, the key is placed before the count goes up.
void RewardedKeysManager::OnMiniGameInGameKeyCollected(engine::Vector3 screenPosition,
                                                       engine::Quaternion rotation) {
    if (auto slots = KeySlotsOverlay())
        slots->PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation, [] {});
    BubblePopped.Raise();
}

void RewardedKeysManager::OnKeyCountUpdated() {
    // The third key opens the room, whose opening sets the count back to 0 and so runs this
    // handler again (nested), which marks the level collected.
    if (GameDataManager::KeyCount() == 3) {
        OpenChestGame();
        return;
    }
    // A first or second key takes this path directly, for example count 1 turns a stored 0 into 1.
    // A third key gets here through the nested call with count 0.
    engine::PlayerPrefs::SetInt(THISLEVELCOLLECTEDKEYCOUNT, StoredLevelKeyCount() + 1);
}

void RewardedKeysManager::OpenChestGame() {
    if (_roomState != ChestRoomState::Idle) return;
    if (!_heavenchestOpeningMetaMiniGameManager) {
        engine::log::Error("RewardedKeysManager: three keys and no chest room to open");
        return;
    }
    // Leaves Idle before the event is raised, so a handler that leads back into this method stops
    // at the guard above.
    _roomState = ChestRoomState::Opening;
    RewardedGameOpening.Raise();
    engine::Time::SetTimeScale(0.0f);
    _transformSyncWrapper = StartPhysicsSyncLoop(gameObject());
    ShowTransition();
    engine::Tween::DelayedCall(gameObject(), kChestRoomOpenDelay, [this] {
        // Cleared first, so a visit with no mini-game running leaves both empty and the closing
        // has nothing to restore.
        _hiddenMiniGameCamera = {};
        _disabledMiniGameCanvas = {};
        if (MiniGameManager* miniGame = MiniGameSystemManager::CurrentMiniGameManager.Get()) {
            if (auto camera = miniGame->MiniGameCamera()) {
                _hiddenMiniGameCamera = engine::Ref<engine::GameObject>(camera->gameObject());
                camera->gameObject().SetActive(false);
            }
            if (auto canvas = miniGame->MiniGameCanvas()) {
                _disabledMiniGameCanvas = canvas;
                canvas->SetEnabled(false);
            }
        }
        _currentChestOpeningMetaMiniGameManager = _heavenchestOpeningMetaMiniGameManager;
        if (_currentChestOpeningMetaMiniGameManager) _currentChestOpeningMetaMiniGameManager->Open();
        // Set after the room's Open() and before the events: CloseChestGame ignores a finish that
        // arrives in any state but Open, while a handler of the events below may already end the
        // visit.
        _roomState = ChestRoomState::Open;
        RewardedGameOpened.Raise();
        ChestMiniGameOpening.Raise(_currentChestOpeningMetaMiniGameManager);
    }).SetIgnoreTimeScale();
}

void RewardedKeysManager::OnChestGameFinished() {
    CloseChestGame();
}

void RewardedKeysManager::CloseChestGame() {
    if (_roomState != ChestRoomState::Open) return;  // a second finish of the same visit
    _roomState = ChestRoomState::Closing;
    _transformSyncWrapper.Cancel(false);
    // Has to precede the delayed call below, which runs on scaled time and would never fire at
    // scale 0.
    engine::Time::SetTimeScale(1.0f);
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("LevelIndex");
    // These are running totals, not this visit's money: visits paying 100 and then 200 report 100
    // and then 300.
    parameters.Add("TotalPrimaryMoney", SessionScoreOnlyNonRewarded());
    parameters.Add("TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded());
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("UI_Screen_ChestRoom_Close", parameters,
                                                                  true);
    ShowTransition();
    engine::Tween::DelayedCall(gameObject(), kChestRoomCloseDelay, [this] {
        if (_hiddenMiniGameCamera) _hiddenMiniGameCamera->SetActive(true);
        if (_disabledMiniGameCanvas) _disabledMiniGameCanvas->SetEnabled(true);
        _hiddenMiniGameCamera = {};
        _disabledMiniGameCanvas = {};
        _currentChestOpeningMetaMiniGameManager = _heavenchestOpeningMetaMiniGameManager;
        if (_currentChestOpeningMetaMiniGameManager) _currentChestOpeningMetaMiniGameManager->Close();
        // Idle is restored before the event, so a handler that calls CheckKeysAndDo does not queue
        // behind a room that has already closed.
        _roomState = ChestRoomState::Idle;
        RewardedGameClosed.Raise();
    });
}

// A key chest paying 100 primary adds 100 to the first sum; a rewarded chest paying 750 changes
// neither.
void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
    if (isRewarded) return;
    if (gainPrimaryScore)
        _sessionScoreOnlyNonRewarded = _sessionScoreOnlyNonRewarded + amount;
    else
        _sessionSecondaryScoreOnlyNonRewarded = _sessionSecondaryScoreOnlyNonRewarded + amount;
}

// The result is ignored, so a failed level clears the count too, and the next key level can offer
// its balloon.
void RewardedKeysManager::OnLevelSessionCompleted(const std::any& /*result*/) {
    engine::PlayerPrefs::SetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

}  // namespace game::Managers
