#include "meta/keys/RewardedKeysManager.h"

#include <utility>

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
#include "ui/manager/OverlayTypes.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

namespace game::Managers {

namespace {

constexpr float kAfterChestRoomClosedDelay = 1.0f;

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

void Run(const std::function<void()>& action) {
    if (action) action();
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
}

bool RewardedKeysManager::IsThisLevelCollected() const {
    return StoredLevelKeyCount() > 0;
}

bool RewardedKeysManager::IsManagedKeyLevel() {
    return IsKeyUsingLevel() && !RunningMiniGameCollectsItsOwnKey();
}

void RewardedKeysManager::CheckKeysAndDo(std::function<void()> onChecked) {
    RewardedKeysManager* self = _instance.Get();
    if (!self || !IsManagedKeyLevel() || self->IsThisLevelCollected()) {
        Run(onChecked);
        return;
    }

    if (GameDataManager::KeyCount() != 2) {
        self->PopKeyBalloonIfNotPopped();  // the key flies to its slot while the level ends
        Run(onChecked);
        return;
    }

    // This key is the third: its pop opens the chest room, and the level ends 1 s after the room
    // has closed. The handler is bound to the manager and drops itself, so it runs once.
    const engine::Ref<RewardedKeysManager> owner(self);
    RewardedGameClosed.Subscribe(*self, [owner, onChecked] {
        RewardedGameClosed.Unsubscribe(*owner);
        engine::Tween::DelayedCall(owner->gameObject(), kAfterChestRoomClosedDelay,
                                   [onChecked] { Run(onChecked); });
    });
    if (self->PopKeyBalloonIfNotPopped()) return;
    RewardedGameClosed.Unsubscribe(*self);
    Run(onChecked);
}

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
    if (!IsKeyUsingLevel() || !MiniGameSystemManager::CurrentMiniGameManager ||
        RunningMiniGameCollectsItsOwnKey() || IsThisLevelCollected())
        return;
    if (auto uiManager = GameManager::UIManager())
        uiManager->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

void RewardedKeysManager::OnLevelSessionStarted() {
    auto uiManager = GameManager::UIManager();
    if (!IsManagedKeyLevel() || IsThisLevelCollected()) {
        if (uiManager) uiManager->CloseOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
        return;
    }
    engine::Tween::DelayedCall(gameObject(), engine::Time::FixedDeltaTime(), [] {
        auto ui = GameManager::UIManager();
        if (!ui) return;
        if (auto overlay = ui->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(
                OverlayTypes::Floating3DRewardedKeyOverlayUI))
            overlay->ResetBubble();
        ui->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    });
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(Floating3DItemOverlayUIElement& element) {
    auto* balloon = dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(&element);
    if (!balloon) {
        engine::log::Error("RewardedKeysManager: a popped balloon that is not a key balloon was ignored");
        return;
    }
    const engine::Ref<engine::GameObject> keyObject = balloon->KeyObject();
    if (auto slots = KeySlotsOverlay()) slots->PlaceKey(GameDataManager::KeyCount(), keyObject, [] {});
    if (keyObject) keyObject->SetActive(false);
    BubblePopped.Raise();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(engine::Vector3 screenPosition,
                                                       engine::Quaternion rotation) {
    if (auto slots = KeySlotsOverlay())
        slots->PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation, [] {});
    BubblePopped.Raise();
}

void RewardedKeysManager::OnKeyCountUpdated() {
    // Three keys are the chest room's, whose opening is not part of this class yet: nothing here.
    if (GameDataManager::KeyCount() == 3) return;
    engine::PlayerPrefs::SetInt(THISLEVELCOLLECTEDKEYCOUNT, StoredLevelKeyCount() + 1);
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
    if (isRewarded) return;
    if (gainPrimaryScore)
        _sessionScoreOnlyNonRewarded = _sessionScoreOnlyNonRewarded + amount;
    else
        _sessionSecondaryScoreOnlyNonRewarded = _sessionSecondaryScoreOnlyNonRewarded + amount;
}

void RewardedKeysManager::OnLevelSessionCompleted(const std::any& /*result*/) {
    engine::PlayerPrefs::SetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

}  // namespace game::Managers
