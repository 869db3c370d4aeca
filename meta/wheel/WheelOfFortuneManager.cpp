/*
 * Runs the level as a small state machine driven by button, wheel and ad events. Both kinds of
 * spin enter through OnTurnButtonClicked and come back through OnTurnComplete; _currentIsRewarded
 * decides which branch each takes. _animInProgress and _videoPending gate the spin requests, while
 * _noThanksClickDisabled and _videoPending gate the decline. The level object must be set before
 * activation, and the subscriptions live from just before activation until deactivation, unless
 * the ad result drops some earlier.
 */
#include "meta/wheel/WheelOfFortuneManager.h"

#include "core/game/GameManager.h"
#include "core/game/ManagerLookup.h"
#include "core/haptics/VibrationManager.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "meta/wheel/WheelOfFortuneLevelManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/UIManager.h"

namespace game::wheel {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

void WheelOfFortuneManager::SetCurrentLevel(WheelOfFortuneLevelManager& level) {
    _currentLevel = engine::Ref<WheelOfFortuneLevelManager>(level);
}

void WheelOfFortuneManager::Send(const char* eventName) {
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(eventName, LevelEventParameters("LevelIndex"), true);
}

void WheelOfFortuneManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<WheelOfFortuneManager>(*this);
    // Without a level manager the kind keeps the value it had, DeepCleaning at first, and the
    // wheel is still offered.
    if (LevelManager* levels = GameManagerOrFirst(GameManager::LevelManager()))
        _upcomingMiniGame = levels->GetNextMiniGameType();
    else
        engine::log::Error("WheelOfFortuneManager: no level manager; the wheel offers the tools of {}",
                           ToString(_upcomingMiniGame));
    WheelOfFortuneLevelManager* level = _currentLevel.Get();
    if (!level) {
        engine::log::Error("WheelOfFortuneManager: no level object; the wheel cannot be played");
        return;
    }
    level->gameObject().SetActive(true);
    // Has to come before Subscribe, which reads rewardedWheel and would otherwise find no instance
    // to listen to.
    level->InitializeRewardedWheel(_upcomingMiniGame);
    Subscribe();
    // The cast gives both list entries the type Wheel*, which the braced list needs. Scale 0 is
    // set here so that each wheel can grow in when it is activated.
    for (Wheel* wheel : {level->rewardedWheel.Get(), static_cast<Wheel*>(level->softWheel.Get())}) {
        if (!wheel) continue;
        wheel->transform().SetLocalScale(engine::Vector3::zero);
        wheel->gameObject().SetActive(false);
    }
}

void WheelOfFortuneManager::Subscribe() {
    // Dereferenced without a check: the caller has already returned if there is no level object.
    WheelOfFortuneLevelManager& level = *_currentLevel.Get();
    const auto spin = [this] { OnTurnButtonClicked(); };
    const auto done = [this] { OnTurnComplete(); };
    if (Wheel3DButton* button = level.turnButton.Get()) _turnClicked = button->OnTurnClicked.Subscribe(spin);
    if (Wheel3DButton* button = level.rewardedButton.Get()) _rewardedClicked = button->OnTurnClicked.Subscribe(spin);
    if (Wheel3DButton* button = level.noThanksButton.Get())
        _noThanksClicked = button->OnTurnClicked.Subscribe([this] { OnNoThanksClicked(); });
    if (Wheel* wheel = level.softWheel.Get()) {
        _softWheelClicked = wheel->OnTurnClicked.Subscribe(spin);
        _softWheelComplete = wheel->OnTurnComplete.Subscribe(done);
    }
    if (Wheel* wheel = level.rewardedWheel.Get()) {
        _rewardedWheelClicked = wheel->OnTurnClicked.Subscribe(spin);
        _rewardedWheelComplete = wheel->OnTurnComplete.Subscribe(done);
    }
    _adWatched = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& unitId, const std::string& from, AdResult result) {
            OnRewardedAdWatched(unitId, from, result);
        });
}

void WheelOfFortuneManager::OnJustAfterMiniGameActivated() {
    WheelOfFortuneLevelManager* level = _currentLevel.Get();
    if (!level) return;
    for (Wheel3DButton* button : {level->noThanksButton.Get(), level->rewardedButton.Get()})
        if (button) button->gameObject().SetActive(false);
    _currentWheel = engine::Ref<Wheel>(level->softWheel.Get());
    // Raised before the button shows and lowered only by the soft wheel's callback. With no soft
    // wheel it stays up, so spin requests remain ignored.
    _animInProgress = true;
    SoftWheel* soft = level->softWheel.Get();
    if (soft) soft->SetRemainingText(_wheelTurnChance, _wheelTurnChance);
    if (Wheel3DButton* button = level->turnButton.Get()) button->Activate();
    if (soft)
        soft->Activate([this] { _animInProgress = false; });
    else
        engine::log::Error("WheelOfFortuneManager: no soft wheel; the wheel cannot be played");
    _noThanksClickDisabled = false;
}

void WheelOfFortuneManager::OnJustBeforeMiniGameDeActivated() {
    for (engine::Subscription* s : {&_turnClicked, &_rewardedClicked, &_noThanksClicked, &_softWheelClicked,
                                    &_softWheelComplete, &_rewardedWheelClicked, &_rewardedWheelComplete, &_adWatched})
        s->Reset();
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
    // The button and the wheel share this handler, so one guard covers a tap on either while the
    // other's spin is still running.
    if (_animInProgress || _videoPending) return;
    VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    if (_currentIsRewarded) {
        OnRewardedPressed();
        return;
    }
    Wheel* wheel = _currentWheel.Get();
    WheelOfFortuneLevelManager* level = _currentLevel.Get();
    if (!wheel || !level) return;
    // The flag and the counter change before the wheel turns, so OnTurnComplete compares a count
    // that already includes this spin. With one chance the label gets 1 - 1 = 0 left of 1.
    _animInProgress = true;
    ++_freeSpinCounter;
    if (SoftWheel* soft = level->softWheel.Get()) soft->SetRemainingText(_wheelTurnChance - _freeSpinCounter, _wheelTurnChance);
    wheel->RotateWheel();
    if (Wheel3DButton* button = level->turnButton.Get())
        button->PlayAnimationNamed(button->OnClickAnimName, button->ButtonAnimator().Get(), {}, 1.0f);
}

void WheelOfFortuneManager::OnTurnComplete() {
    if (_currentIsRewarded) {
        FinishMiniGame(true, std::nullopt);
        return;
    }
    // With one chance the first spin makes both sides 1 and the change-over starts. With two, the
    // first spin would end here and give the taps back.
    if (_freeSpinCounter != _wheelTurnChance) {
        _animInProgress = false;
        return;
    }
    WheelOfFortuneLevelManager* level = _currentLevel.Get();
    if (!level) return;
    if (Wheel3DButton* button = level->turnButton.Get()) button->Deactivate();
    // May run after this method has returned, as the callback of the soft wheel's Deactivate, so
    // it captures only this and looks the level up again.
    const auto changeOver = [this] {
        WheelOfFortuneLevelManager* level = _currentLevel.Get();
        if (!level) return;
        if (Wheel3DButton* button = level->rewardedButton.Get()) button->Activate();
        if (Wheel3DButton* button = level->noThanksButton.Get()) button->Activate();
        _currentWheel = level->rewardedWheel;
        if (Wheel* rewarded = _currentWheel.Get()) {
            // The rewarded button is already showing while the wheel grows. _animInProgress, still
            // up from the free spin, keeps its taps out until both flags change together here; a
            // tap let in earlier would be handled as a free spin.
            rewarded->Activate([this] {
                _currentIsRewarded = true;
                _animInProgress = false;
            });
        } else {
            engine::log::Error("WheelOfFortuneManager: no rewarded wheel; only the no-thanks button is left");
            // Taps on the rewarded button now pass the first guard but stop at the empty
            // _currentWheel, so no free spin is counted.
            _animInProgress = false;
        }
    };
    if (Wheel* wheel = _currentWheel.Get())
        wheel->Deactivate(changeOver);
    else
        changeOver();
    Send(kLastSpinEvent);
}

void WheelOfFortuneManager::OnRewardedPressed() {
    Send(kRewardedSpinEvent);
    if (!QV_AdUtility::HasRewardedVideo()) {
        ShowNoVideo();
        return;
    }
    // Blocks the decline before the ad is asked for, and is taken back below only if nothing is
    // shown. After a shown ad it stays set, as the level then ends through the result.
    _noThanksClickDisabled = true;
    if (QV_AdUtility::ShowRewardedAd(kPlacement)) {
        _videoPending = true;
        return;
    }
    _noThanksClickDisabled = false;
    ShowNoVideo();
}

void WheelOfFortuneManager::ShowNoVideo() {
    if (UIManager* ui = GameManagerOrFirst(GameManager::UIManager()))
        ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
}

void WheelOfFortuneManager::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // The event is shared by all placements, so this check must come before any state changes;
    // otherwise another placement's result could end the level.
    if (from != kPlacement) return;
    _videoPending = false;
    _rewardedClicked.Reset();
    _noThanksClicked.Reset();
    _adWatched.Reset();
    if (result != AdResult::REWARD) {
        FinishMiniGame(true, std::nullopt);
        return;
    }
    // The rewarded wheel's own click subscription is still live, so this flag is what keeps a
    // touch on the turning wheel from asking for a second video. The spin's end reaches
    // OnTurnComplete, which finishes the level because _currentIsRewarded is set.
    _animInProgress = true;
    WheelOfFortuneLevelManager* level = _currentLevel.Get();
    if (Wheel* rewarded = level ? level->rewardedWheel.Get() : nullptr)
        rewarded->RotateWheel();
    else
        FinishMiniGame(true, std::nullopt);
}

void WheelOfFortuneManager::OnNoThanksClicked() {
    if (_noThanksClickDisabled || _videoPending) return;
    // Set before the event is sent, so a second tap neither reports the decline again nor finishes
    // the level twice.
    _noThanksClickDisabled = true;
    Send(kNoThanksEvent);
    FinishMiniGame(true, std::nullopt);
}

}  // namespace game::wheel
