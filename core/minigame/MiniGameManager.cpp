/*
 * Takes a mini-game through its start, its optional offer popups and its end. An accepted offer
 * splits activation or deactivation in two: the call returns after ShowPopup, and the PopupClosed
 * handler does the rest. The offer in progress and its two subscriptions are kept in fields that
 * the front and the end offer share. Score, key and result calls turn into events for the host.
 */
#include "core/minigame/MiniGameManager.h"

#include "core/game/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "meta/keys/RewardedKeysManager.h"
#include "ui/manager/UIManager.h"
#include "ui/offers/RewardedPopupBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

engine::Ref<RewardedPopupBase> MiniGameManager::FindOffer(
    const std::function<bool(RewardedPopupBase&)>& accepts) const {
    for (const auto& offer : _rewardedPopups) {
        // Empty entries are passed over, and when two offers accept, the earlier one in the list
        // wins.
        if (offer && accepts(*offer)) return offer;
    }
    return {};
}

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex) {
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    // Runs before the object goes active, so the selected tool is in place when listeners of
    // Started look at the mini-game.
    HandleRewardedObject();
    gameObject().SetActive(true);
    Started.Raise();

    const MiniGameTypes type = _gameType;
    engine::Ref<RewardedPopupBase> offer =
        FindOffer([type](RewardedPopupBase& p) { return p.CheckFrontMicroGameCanBeOpened(type); });
    if (!offer) {
        FrontMicroGameFinished.Raise();
        OnJustAfterMiniGameActivated();
        return;
    }
    _rewardedPopup = offer;
    // Both subscriptions come before ShowPopup, because a popup that raises PopupOpened inside
    // that call would otherwise go unheard.
    _popupOpenedSubscription = offer->PopupOpened.Subscribe([this] { OnFrontMicroGameStarted(); });
    _popupClosedSubscription = offer->PopupClosed.Subscribe([this] { OnFrontMicroGameClosed(); });
    offer->transform().SetAsLastSibling();
    offer->ShowPopup(type);
}

void MiniGameManager::OnFrontMicroGameStarted() {
    // Dropping the token makes the handler one-shot: if the same popup opens again, no second
    // start is raised.
    _popupOpenedSubscription.Reset();
    FrontMicroGameStarted.Raise();
}

void MiniGameManager::OnFrontMicroGameClosed() {
    _popupClosedSubscription.Reset();
    FrontMicroGameFinished.Raise();
    HandleRewardedObject();
    OnJustAfterMiniGameActivated();
    _rewardedPopup.Reset();
}

void MiniGameManager::DeActivateMiniGame() {
    OnJustBeforeMiniGameDeActivated();

    const MiniGameTypes type = _gameType;
    engine::Ref<RewardedPopupBase> offer =
        FindOffer([type](RewardedPopupBase& p) { return p.CheckEndMicroGameCanBeOpened(type); });
    if (offer) {
        _rewardedPopup = offer;
        _popupOpenedSubscription = offer->PopupOpened.Subscribe([this] { OnEndMicroGameStarted(); });
        _popupClosedSubscription = offer->PopupClosed.Subscribe([this] { OnEndMicroGameClosed(); });
        offer->transform().SetAsLastSibling();
        offer->ShowPopup(type);
        return;
    }
    FinishDeactivation();
}

void MiniGameManager::OnEndMicroGameStarted() {
    _popupOpenedSubscription.Reset();
    EndMicroGameStarted.Raise();
}

void MiniGameManager::OnEndMicroGameClosed() {
    _popupClosedSubscription.Reset();
    FinishDeactivation();
    _rewardedPopup.Reset();
}

// Shared end of both paths, with and without an offer. Listeners of EndMicroGameFinished still
// find the object active, while the last hook finds it deactivated.
void MiniGameManager::FinishDeactivation() {
    EndMicroGameFinished.Raise();
    gameObject().SetActive(false);
    OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::GainScore(int scoreAmount, FeedbackType feedbackList) {
    Scored.Raise(scoreAmount, feedbackList);
}

void MiniGameManager::GainSecondaryScore(int scoreAmount, FeedbackType feedbackList) {
    SecondaryScored.Raise(scoreAmount, feedbackList);
}

void MiniGameManager::CollectKey(const engine::Transform& keyTransform) {
    // With no listener this returns before the camera check, so a missing camera is not reported
    // either.
    if (InGameKeyCollected.Count() == 0) return;
    engine::Ref<engine::Camera> camera = MiniGameCamera();
    if (!camera) {
        engine::log::Error("CollectKey: the mini-game has no camera to place the key on screen");
        return;
    }
    InGameKeyCollected.Raise(camera->WorldToScreenPoint(keyTransform.Position()), keyTransform.Rotation());
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, Parameters parameters) {
    if (_isFinished) return;
    OnBeginningFinished.Raise();
    // Set after OnBeginningFinished, whose listeners still read IsFinished() as false, but before
    // the key check, so a second call while the chest room is open does nothing.
    _isFinished = true;
    TutorialManager::HideHand();
    // The key check may call back after the chest room closed; by then this mini-game may be gone.
    engine::Ref<MiniGameManager> self(this);
    RewardedKeysManager::CheckKeysAndDo([self, isSuccessful, parameters = std::move(parameters)] {
        if (self) self->Finished.Raise(isSuccessful, parameters);
    });
}

void MiniGameManager::RestartMiniGame() {
    // Cleared before the event, so a listener already sees a mini-game that can finish again.
    _isFinished = false;
    RestartedInternally.Raise();
}

void MiniGameManager::OpenRewardedPopup() {
    auto uiManager = GameManager::UIManager();
    if (!uiManager) {
        engine::log::Warn("OpenRewardedPopup: no UIManager");
        return;
    }
    uiManager->ChangeToPopup(PopupTypes::HeavenRewardedOptionPopup, {});
}

}  // namespace game
