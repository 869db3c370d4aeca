/*
 * Runs a picker of three tool variants: it keeps their statuses in the store, draws them on the
 * strip and switches the scene pieces to match. Initialize finds the store, decides whether the
 * strip is offered and subscribes to events; button presses, ad results and score updates then
 * arrive at the handlers here. A new choice goes to StoreSelected first and to ShowPieces after
 * it, at once for a select tap and through _pendingSwap for a purchase or a reward.
 */
#include "minigames/shared/toolset/ToolSetHandler.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/ManagerLookup.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/toolset/ToolSetUi.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/UIManager.h"

namespace game {

namespace {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

}  // namespace

// The list starts with three empty records, so the methods that index it by variant work even when
// SetRewardedObjects was not called.
ToolSetHandler::ToolSetHandler() : _rewardedObjects(kVariantCount) {}

void ToolSetHandler::SetRewardedObjects(std::vector<RewardedObject> rewardedObjects) {
    if (rewardedObjects.size() != kVariantCount) {
        engine::log::Error("ToolSetHandler: {} rewarded objects given, {} expected; the list is fitted to {}",
                           rewardedObjects.size(), kVariantCount, kVariantCount);
        // A list of two gets a third record with no icon and no pieces; a list of four loses its
        // last one.
        rewardedObjects.resize(kVariantCount);
    }
    _rewardedObjects = std::move(rewardedObjects);
}

// The checks here only turn _isEnabled off, so a picker switched off earlier through
// DeActivateInSpecifiedLevelIndex stays off.
void ToolSetHandler::Initialize(MiniGameManager& manager) {
    _rewardedObjectManager = engine::Ref(GameManagerOrFirst(GameManager::RewardedObjectManager()));
    _miniGameManager = engine::Ref(&manager);
    _gameType = manager.GameType();
    if (!_rewardedObjectManager) {
        engine::log::Error("ToolSetHandler: no RewardedObjectManager; the tool picker stays off");
        _isEnabled = false;
    }

    const auto& session = LevelManager::Session();
    if (!session || !GameConfig::CanGameShowToolset(session->GameType())) _isEnabled = false;
    DeActivateInSpecifiedLevelIndex(0);
    // Tested after the session checks, so a level that offers no picker does not log a missing
    // strip.
    if (_isEnabled && !_toolSetUi) {
        engine::log::Error("ToolSetHandler: no ToolSetUi set; the tool picker stays off");
        _isEnabled = false;
    }
    if (!_isEnabled || _doNotChangeTools) return;

    // A second Initialize of the same picker replaces its subscriptions instead of doubling them.
    QV_AdUtility::OnRewardedAdWatched.Unsubscribe(*this);
    manager.OnBeginningFinished.Unsubscribe(*this);
    LevelManager::NonMiniGameRelatedScoreUpdated.Unsubscribe(*this);
    _subscribed = true;
    QV_AdUtility::OnRewardedAdWatched.Subscribe(
        *this, [this](const std::string& unitId, const std::string& from, AdResult result) {
            OnRewardedAdWatched(unitId, from, result);
        });
    manager.OnBeginningFinished.Subscribe(*this, [this] { OnBeginningFinished(); });
    LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(
        *this, [this](int amount, bool isSecondary, FeedbackType feedback) {
            OnGameScoreUpdated(amount, isSecondary, feedback);
        });

    // Position i in this list is the icon of variant i.
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    for (const RewardedObject& object : _rewardedObjects) icons.push_back(object.Icon);
    _toolSetUi->Initialize(icons, std::to_string(_coinObjectPrice));
    RefreshPriceTag();
}

void ToolSetHandler::RegisterItemManually(const std::vector<engine::Ref<engine::Transform>>& objectTransforms,
                                          int index, std::shared_ptr<const engine::Sprite> icon) {
    if (!ValidIndex(index, "RegisterItemManually")) return;
    RewardedObject& object = _rewardedObjects[index];
    // Appended, so pieces given earlier through SetRewardedObjects stay registered.
    object.ObjectPieces.insert(object.ObjectPieces.end(), objectTransforms.begin(), objectTransforms.end());
    if (icon) object.Icon = std::move(icon);
}

void ToolSetHandler::RegisterItemManually(engine::Ref<engine::Transform> objectTransform, int index,
                                          std::shared_ptr<const engine::Sprite> icon) {
    RegisterItemManually(std::vector<engine::Ref<engine::Transform>>{std::move(objectTransform)}, index,
                         std::move(icon));
}

// Reads all three statuses first, mends them if none is Selected, and only then draws and switches
// pieces, so the strip and the scene work from the same snapshot. It also runs on score updates
// while subscribed, so it has to stay harmless when repeated.
void ToolSetHandler::CheckItemsStatus() {
    if (_doNotChangeTools) {
        ShowOnlyPiecesOf(0);
        return;
    }
    if (!_rewardedObjectManager) {
        engine::log::Error("ToolSetHandler: CheckItemsStatus before Initialize (no store); skipped");
        return;
    }
    std::array<ItemStatus, kVariantCount> statuses{};
    for (int i = 0; i < kVariantCount; ++i) statuses[i] = Status(i);
    if (std::find(statuses.begin(), statuses.end(), ItemStatus::Selected) == statuses.end()) {
        engine::log::Warn("ToolSetHandler: no variant of {} is stored as selected; variant 0 is selected",
                          ToString(_gameType));
        _rewardedObjectManager->SetItemData(_gameType, 0, ItemStatus::Selected);
        statuses[0] = ItemStatus::Selected;
    }
    const bool draw = _isEnabled && _toolSetUi;
    for (int i = 0; i < kVariantCount; ++i) {
        switch (statuses[i]) {
            case ItemStatus::Selected:
                if (draw) _toolSetUi->SetSelected(i);
                break;
            case ItemStatus::Unlock:
                if (draw) _toolSetUi->SetUnlocked(i);
                break;
            case ItemStatus::Lock:
                if (draw) _toolSetUi->SetLocked(i);
                break;
        }
    }
    // While a purchase or a reward waits for its visible swap, the pieces are left to it.
    if (HasPendingSwap()) return;
    // With statuses Unlock, Selected, Lock this hides the pieces of variants 0 and 2, and the next
    // loop shows those of variant 1.
    for (int i = 0; i < kVariantCount; ++i)
        if (statuses[i] != ItemStatus::Selected) SetPiecesActive(i, false);
    for (int i = 0; i < kVariantCount; ++i)
        if (statuses[i] == ItemStatus::Selected) SetPiecesActive(i, true);
}

void ToolSetHandler::SelectObject(int index) {
    if (!ValidIndex(index, "SelectObject")) return;
    // Without this, the delayed call of an earlier purchase would fire after the tap and put that
    // variant's pieces back in place of the chosen one.
    engine::Tween::Kill(_pendingSwap);
    _pendingSwap = {};
    StoreSelected(index);
    ShowPieces(index);
}

void ToolSetHandler::OnMiniGameDeActivated() {
    if (!_isEnabled) return;
    if (_toolSetUi) _toolSetUi->OnBeforeClose();
    if (!_subscribed) return;
    // Clearing the flag also makes CanAct false, so a late tap does nothing.
    _subscribed = false;
    QV_AdUtility::OnRewardedAdWatched.Unsubscribe(*this);
    LevelManager::NonMiniGameRelatedScoreUpdated.Unsubscribe(*this);
}

void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
    const auto& session = LevelManager::Session();
    if (session && session->CurrentLevelIndex() == levelIndex) _isEnabled = false;
}

// All checks come before the event and the payment, so a refused tap leaves no trace. A score
// equal to the price is enough: at a price of 300, a score of 300 buys and 299 returns.
void ToolSetHandler::OnCoinButtonPressed() {
    if (!CanAct() || Status(kCoinVariant) != ItemStatus::Lock) return;
    if (GameDataManager::Score() < _coinObjectPrice) return;
    SendButtonEvent(kBuyEventName);
    GameDataManager::OnBoughtItem(_coinObjectPrice);
    GrantVariant(kCoinVariant, true);
}

void ToolSetHandler::OnSelectButtonPressed(int index) {
    if (!CanAct()) return;
    SelectObject(index);
}

// The ad request and the check in OnRewardedAdWatched both use this text; if they differed, the
// reward would be ignored.
std::string ToolSetHandler::Placement() const {
    return std::string(ToString(_gameType)) + std::string(kRewardedEventName);
}

void ToolSetHandler::OnRewardedButtonPressed() {
    if (!CanAct() || Status(kRewardedVariant) != ItemStatus::Lock) return;
    SendButtonEvent(kRewardedEventName);
    if (!QV_AdUtility::HasRewardedVideo()) {
        if (UIManager* ui = GameManagerOrFirst(GameManager::UIManager()))
            ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
    }
    QV_AdUtility::ShowRewardedAd(Placement());
}

// The arguments are ignored, because the current score and the stored statuses are read afresh.
void ToolSetHandler::OnGameScoreUpdated(int, bool, FeedbackType) {
    RefreshPriceTag();
    CheckItemsStatus();
}

// Results for other placements and results other than REWARD are dropped. CanAct is left out on
// purpose of the finishing state: _finishing blocks new taps but not a reward already earned.
void ToolSetHandler::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    if (from != Placement() || result != AdResult::REWARD) return;
    if (!_rewardedObjectManager || Status(kRewardedVariant) != ItemStatus::Lock) return;
    GrantVariant(kRewardedVariant, false);
}

void ToolSetHandler::OnBeginningFinished() {
    _finishing = true;
    if (_toolSetUi) _toolSetUi->ClearAllListeners();
}

// _subscribed is true only from a completed Initialize until deactivation, so taps outside that
// span are refused. The store test lets the button handlers call Status right after this.
bool ToolSetHandler::CanAct() const {
    return _isEnabled && !_doNotChangeTools && _subscribed && !_finishing && _rewardedObjectManager;
}

// Needs a store: callers test _rewardedObjectManager, directly or through CanAct, before they come
// here.
ItemStatus ToolSetHandler::Status(int index) {
    return _rewardedObjectManager->GetItemData(_gameType, index);
}

void ToolSetHandler::StoreSelected(int index) {
    if (!_rewardedObjectManager) {
        engine::log::Error("ToolSetHandler: SelectObject({}) before Initialize (no store); not stored",
                           index);
        return;
    }
    // Demotes every other Selected variant, so one remains. From Selected, Lock, Lock, storing 1
    // gives Unlock, Selected, Lock; locked variants are not touched.
    for (int i = 0; i < kVariantCount; ++i) {
        if (i != index && Status(i) == ItemStatus::Selected)
            _rewardedObjectManager->SetItemData(_gameType, i, ItemStatus::Unlock);
    }
    _rewardedObjectManager->SetItemData(_gameType, index, ItemStatus::Selected);
}

// Stores first, then animates, then schedules the swap. Killing the old swap first keeps at most
// one waiting, so an earlier grant cannot show its pieces after a newer one.
void ToolSetHandler::GrantVariant(int index, bool bought) {
    engine::Tween::Kill(_pendingSwap);
    StoreSelected(index);
    if (_toolSetUi) {
        _toolSetUi->UnlockButtonEvent(index);
        if (bought)
            _toolSetUi->BuyAnim();
        else
            _toolSetUi->RewardedAnim();
    }
    _pendingSwap = engine::Tween::DelayedCall(gameObject(), kSwapDelay, [this, index] {
        // Cleared before the pieces are shown, so a listener of OnObjectChanged that calls
        // CheckItemsStatus does not find a swap still pending.
        _pendingSwap = {};
        ShowPieces(index);
    });
}

void ToolSetHandler::ShowPieces(int index) {
    ShowOnlyPiecesOf(index);
    OnObjectChanged.Raise();
}

void ToolSetHandler::ShowOnlyPiecesOf(int index) {
    for (int i = 0; i < kVariantCount; ++i)
        if (i != index) SetPiecesActive(i, false);
    SetPiecesActive(index, true);
}

void ToolSetHandler::SetPiecesActive(int index, bool active) {
    // Empty references are skipped, so a piece that is gone does not stop the rest from switching.
    for (const auto& piece : _rewardedObjects[index].ObjectPieces) {
        if (piece) piece->gameObject().SetActive(active);
    }
}

bool ToolSetHandler::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < kVariantCount) return true;
    engine::log::Error("ToolSetHandler: {}({}): variant index outside 0..{}; skipped", operation, index,
                       kVariantCount - 1);
    return false;
}

void ToolSetHandler::SendButtonEvent(std::string_view eventName) const {
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(std::string(eventName),
                                                                  LevelEventParameters("LevelIndex"), true);
}

// Uses the same comparison as OnCoinButtonPressed, so the tag looks affordable exactly when the
// score covers the price.
void ToolSetHandler::RefreshPriceTag() {
    if (_toolSetUi) _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
}

}  // namespace game
