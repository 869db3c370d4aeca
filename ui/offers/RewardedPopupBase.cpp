/*
 * Runs one rewarded offer from opening to closing, with two flags guarding the path. _shown is
 * true between ShowPopup and HidePopup and makes a second hide harmless; _closing is set by the
 * first accepted reward or decline and shuts out later presses and ad results while a closing
 * animation may still run. A reward press leads to the ad, whose result comes back through the
 * subscription made in ShowPopup, and both ways out go through HandleClosePopup to HidePopup.
 * ShowPopup and HidePopup mirror each other, so a step added to one usually needs its counterpart
 * in the other.
 */
#include "ui/offers/RewardedPopupBase.h"

#include "core/game/GameManager.h"
#include "core/game/ManagerLookup.h"
#include "core/level/LevelManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/panels/GamePanelUI.h"

namespace game {

namespace {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

UIManager* FindUIManager() {
    return GameManagerOrFirst(GameManager::UIManager());
}

RewardedObjectManager* FindToolStore() {
    return GameManagerOrFirst(GameManager::RewardedObjectManager());
}

}  // namespace

// A value other than Mystery gives "Sashimi". The text goes into the ad placement and the
// ScreenName parameter, so changing it changes both.
std::string_view RewardedPopupBase::ToString(RewardedPopupType type) {
    return type == RewardedPopupType::Mystery ? "Mystery" : "Sashimi";
}

std::string RewardedPopupBase::Placement() const {
    return std::string(game::ToString(_miniGameTypes)) + std::string(ToString(_popupType));
}

// The session counts kinds from 1: Sashimi (0) needs a session value of 1 and Mystery (1) needs 2,
// so a session value of 0 matches neither. A missing session or tool store also answers false.
bool RewardedPopupBase::FrontOfferRule(MiniGameTypes type) const {
    if (UIManager* ui = FindUIManager(); ui && ui->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI))
        return false;
    const auto& session = LevelManager::Session();
    if (!session || session->RewardedPopupType() != static_cast<int>(_popupType) + 1) return false;
    RewardedObjectManager* store = FindToolStore();
    return store && store->GetItemData(type, kOfferedItem) == ItemStatus::Lock;
}

void RewardedPopupBase::SendButtonEvent(const std::string& eventName) {
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(eventName,
                                                                  LevelEventParameters("LevelIndex"), true);
}

void RewardedPopupBase::HandleClosePopup(bool) {
    HidePopup();
}

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
    SetButtonsInteractable(true);
    engine::Time::SetTimeScale(0.0f);
    // Placement() and UnlockOfferedTool() both read this field, so it must keep its value until
    // the ad result has been handled.
    _miniGameTypes = type;
    _shown = true;
    _closing = false;
    if (auto* button = _rewardedButton.Get())
        _rewardedListener = button->OnClick.AddListener(*this, [this] { OnRewardedPressed(); });
    if (auto* button = _noThanksButton.Get())
        _noThanksListener = button->OnClick.AddListener(*this, [this] { OnNoThanksPressed(); });
    _adSubscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string&, const std::string& from, AdResult result) {
            OnRewardedAdWatched(from, result);
        });
    PopupOpened.Raise();
    gameObject().SetActive(true);
    // Runs after the object is activated, so an opening animation started here has an active
    // object to play on. PopupOpened handlers, by contrast, run while the object has not yet been
    // activated by this call.
    HandleOpenPopup();
    ShowHideableObjects(false);
}

void RewardedPopupBase::HidePopup() {
    if (!_shown) return;
    // Cleared before PopupClosed is raised: a handler that calls HidePopup again returns at once
    // and IsShown() already answers false.
    _shown = false;
    _closing = false;
    engine::Time::SetTimeScale(1.0f);
    if (auto* button = _rewardedButton.Get()) button->OnClick.RemoveListener(_rewardedListener);
    if (auto* button = _noThanksButton.Get()) button->OnClick.RemoveListener(_noThanksListener);
    _adSubscription.Reset();
    PopupClosed.Raise();
    gameObject().SetActive(false);
    ShowHideableObjects(true);
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("LevelNumber");
    parameters.Add("ScreenName", std::string(ToString(_popupType)));
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", std::move(parameters),
                                                                  true);
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
}

void RewardedPopupBase::OnRewardedPressed() {
    if (_closing) return;
    SetButtonsInteractable(false);
    HandleRewardedButtonEvent();
    // The early return leaves both buttons disabled on purpose; OnRewardedAdWatched brings them
    // back or closes the offer when the result arrives.
    if (QV_AdUtility::HasRewardedVideo() && QV_AdUtility::ShowRewardedAd(Placement())) return;
    if (UIManager* ui = FindUIManager()) ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
    SetButtonsInteractable(true);
}

void RewardedPopupBase::OnNoThanksPressed() {
    if (_closing) return;
    // Set before the kind's handler and the close, so an ad result that arrives during a closing
    // animation can no longer grant the tool.
    _closing = true;
    SetButtonsInteractable(false);
    HandleNoThanksButtonEvent();
    HandleClosePopup(false);
}

void RewardedPopupBase::OnRewardedAdWatched(const std::string& from, AdResult result) {
    if (_closing || !_shown) return;
    // Placement() is built again here and must equal the string passed to ShowRewardedAd. A REWARD
    // for another placement grants nothing but still makes the buttons usable.
    if (result != AdResult::REWARD || from != Placement()) {
        SetButtonsInteractable(true);
        return;
    }
    _closing = true;
    _adSubscription.Reset();
    SetButtonsInteractable(false);
    // The tool must be stored before the close, because HidePopup raises PopupClosed and the
    // mini-game picks up the selection from there.
    UnlockOfferedTool();
    HandleClosePopup(true);
}

void RewardedPopupBase::UnlockOfferedTool() {
    RewardedObjectManager* store = FindToolStore();
    if (!store) return;
    // Demoting first leaves one Selected item among 0 to 2. For example Unlock, Selected, Lock
    // becomes Unlock, Unlock, Lock in the loop and Unlock, Unlock, Selected after the last call.
    for (int item = 0; item <= kOfferedItem; ++item) {
        if (store->GetItemData(_miniGameTypes, item) == ItemStatus::Selected)
            store->SetItemData(_miniGameTypes, item, ItemStatus::Unlock);
    }
    store->SetItemData(_miniGameTypes, kOfferedItem, ItemStatus::Selected);
}

void RewardedPopupBase::SetButtonsInteractable(bool interactable) {
    if (auto* button = _rewardedButton.Get()) button->SetInteractable(interactable);
    if (auto* button = _noThanksButton.Get()) button->SetInteractable(interactable);
}

void RewardedPopupBase::ShowHideableObjects(bool show) {
    UIManager* ui = FindUIManager();
    if (!ui) return;
    if (auto panel = ui->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel)) {
        if (show)
            panel->OpenHideableObjects();
        else
            panel->CloseHideableObjects();
    }
}

}  // namespace game
