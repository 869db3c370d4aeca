/*
 * Drives one opening of the popup: it turns the stored fill fraction into whole steps, makes and
 * wires a body, plays the steps and reports the new fraction after closing. _currentAmount and
 * _requiredAmount carry the state from opening to closing, and FillCheck decides at opening and
 * after each step whether the child takes over from the body. Subscriptions made in OnBeforeOpen
 * are undone in OnBeforeClose; the two have to match, because the child outlives each opening.
 */
#include "ui/popups/LevelCompletePopupUI.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/LevelCompleteAnalytics.h"

namespace game {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

namespace {

// The pointer form of any_cast gives null instead of throwing and matches the exact type: an empty
// any or an int of 1 is logged and read as false.
bool ReadSuccess(const std::any& parameters) {
    if (const bool* success = std::any_cast<bool>(&parameters)) return *success;
    engine::log::Error(
        "LevelCompletePopupUI: the open parameter is not a bool; showing the level as not completed");
    return false;
}

}  // namespace

UIManager* LevelCompletePopupUI::Switchboard() const {
    return gameObject().GetComponentInParent<UIManager>(true);
}

void LevelCompletePopupUI::OnBeforeOpen(const std::any&) {
    const int rewardLevel = GameDataManager::RewardLevel();
    _requiredAmount = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(rewardLevel);
    if (_requiredAmount < 1) {
        engine::log::Warn("LevelCompletePopupUI: {} levels required for a reward; 1 is used",
                          _requiredAmount);
        _requiredAmount = 1;
    }
    // With 4 levels required and a fill of 0.5, current is 2; the opening step makes it 3, and
    // closing then reports 0.75.
    _currentAmount = static_cast<int>(std::trunc(GameDataManager::RewardFillPercentage() * _requiredAmount));
    OnLevelCompletePopUpOpen.Raise();

    if (_defaultPrefab) {
        engine::GameObject& body = _defaultPrefab.Instantiate(&transform());
        auto& rect = engine::RectTransform::Require(body);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        if (auto* variant = body.GetComponent<LevelCompletePopupVariantUI>())
            _currentPopupObject = engine::Ref<LevelCompletePopupVariantUI>(*variant);
        else
            engine::log::Error("LevelCompletePopupUI: the body template has no LevelCompletePopupVariantUI");
    } else {
        engine::log::Error("LevelCompletePopupUI: no body template is set");
    }
    if (auto* variant = _currentPopupObject.Get()) {
        variant->Initialize(GameDataManager::RewardLevel());
        // The popup's own gameObject is the subscriber key here and below; Unsubscribe removes the
        // handlers by the same key.
        variant->DoubleButtonClicked.Subscribe(gameObject(), [this] { OnDoubleButtonClicked(); });
        variant->NoThanksButtonClicked.Subscribe(gameObject(), [] { NoThanksClicked.Raise(); });
        variant->OnDisableFinish.Subscribe(gameObject(), [this] {
            if (auto* ui = Switchboard()) ui->CloseCurrentPopup();
        });
    }
    if (auto* child = _itemAcquiredPopupUI.Get()) {
        child->Initialize(GameDataManager::RewardLevel());
        child->GetRewardButtonClicked.Subscribe(gameObject(), [] {
            RewardedObjectClaimed.Raise(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel()));
        });
        child->NoThanksButtonClicked.Subscribe(gameObject(), [] { RewardedObjectNotClaimed.Raise(); });
        child->PopupClosed.Subscribe(gameObject(), [this] {
            // Reset before closing, because OnAfterClose reports this amount; otherwise the full
            // meter would be reported again after the offer.
            _currentAmount = 0;
            if (auto* ui = Switchboard()) ui->CloseCurrentPopup();
        });
    }
    _adSubscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string&, const std::string& from, AdResult result) {
            OnRewardedAdWatched(from, result);
        });
    // Runs last, since it may hide the body and show the child at once, and both have to be wired
    // by then. A stored fill of 1 takes this path.
    FillCheck();
}

void LevelCompletePopupUI::OnAfterOpen(const std::any& parameters) {
    // The success flag only decides on the particles; the meter step is played either way.
    if (ReadSuccess(parameters))
        if (auto* ui = Switchboard()) ui->ShowTransition(TransitionParticleTypes::HeavenParticles);
    FillStep(false);
}

void LevelCompletePopupUI::FillCheck() {
    if (_currentAmount < _requiredAmount) return;
    if (auto* variant = _currentPopupObject.Get()) {
        // After an x2 step the variant still triggers "Close" once this check returns. The pause
        // holds that closing clip at speed 0, so its end key does not close the popup while the
        // child is shown.
        variant->PauseAnimation();
        variant->gameObject().SetActive(false);
    }
    if (auto* child = _itemAcquiredPopupUI.Get()) child->gameObject().SetActive(true);
}

void LevelCompletePopupUI::FillStep(bool closeAfterwards) {
    auto* variant = _currentPopupObject.Get();
    if (!variant) return;
    // Starts from the counted amount, not from what the bar shows: an x2 step begun during the
    // opening step from 2 to 3 starts at 3 and runs to 4.
    const float from = static_cast<float>(_currentAmount);
    ++_currentAmount;
    variant->StartFillingProcess(
        from, from + 1.0f, _requiredAmount, [this] { FillCheck(); }, closeAfterwards, {}, kStepSeconds);
}

void LevelCompletePopupUI::OnDoubleButtonClicked() {
    auto parameters = level_complete_analytics::LevelParameters();
    parameters.Add("ItemNo", GameDataManager::RewardLevel());
    parameters.Add("Progression", std::to_string(_currentAmount) + "/" + std::to_string(_requiredAmount));
    level_complete_analytics::Send("UI_Button_Rewarded_x2", std::move(parameters));
    if (!QV_AdUtility::HasRewardedVideo() || !QV_AdUtility::ShowRewardedAd(kPlacement)) {
        if (auto* ui = Switchboard()) ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
        // The variant turned both buttons off before raising the press, so they have to be given
        // back when no video plays.
        if (auto* variant = _currentPopupObject.Get()) variant->OnAfterDoubleButtonClicked(true, true);
    }
}

void LevelCompletePopupUI::OnRewardedAdWatched(const std::string& from, AdResult result) {
    if (from != kPlacement) return;
    auto* variant = _currentPopupObject.Get();
    if (variant) variant->OnAfterDoubleButtonClicked(true, false);
    if (result != AdResult::REWARD) {
        if (variant) variant->OnAfterDoubleButtonClicked(true, true);
        return;
    }
    // Allows one paid x2 step per opening; the next OnBeforeOpen subscribes again.
    _adSubscription.Reset();
    WatchRewardedButtonClicked.Raise();
    FillStep(true);
}

void LevelCompletePopupUI::Unsubscribe() {
    if (auto* variant = _currentPopupObject.Get()) {
        variant->DoubleButtonClicked.Unsubscribe(gameObject());
        variant->NoThanksButtonClicked.Unsubscribe(gameObject());
        variant->OnDisableFinish.Unsubscribe(gameObject());
    }
    // The child is reused, so handlers left on it would be doubled at the next opening and one
    // claim would be raised twice.
    if (auto* child = _itemAcquiredPopupUI.Get()) {
        child->GetRewardButtonClicked.Unsubscribe(gameObject());
        child->NoThanksButtonClicked.Unsubscribe(gameObject());
        child->PopupClosed.Unsubscribe(gameObject());
    }
    _adSubscription.Reset();
}

void LevelCompletePopupUI::OnBeforeClose() {
    Unsubscribe();
}

void LevelCompletePopupUI::OnAfterClose() {
    // The body goes before the events below are raised, and the cleared reference makes later
    // calls skip it. The amounts stay, as the final report needs them.
    if (auto* variant = _currentPopupObject.Get()) engine::Object::Destroy(variant->gameObject());
    _currentPopupObject = {};
    if (auto* child = _itemAcquiredPopupUI.Get()) {
        child->Dispose();
        child->gameObject().SetActive(false);
    }
    OnLevelCompletePopUpClose.Raise();
    NextLevelClicked.Raise();
    RewardFillPercentageChanged.Raise(static_cast<float>(_currentAmount) /
                                      static_cast<float>(_requiredAmount));
}

}  // namespace game
