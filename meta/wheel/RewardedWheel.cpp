/*
 * Chooses where a rewarded spin stops, starts the turn and reports the outcome. RotateWheel turns
 * a scheduled kind into a slice position and then a step, or draws a random step, and passes it to
 * Spin. Spin's callback ends the turn: it clears the running flag, raises the completion event and
 * sends the analytics event.
 */
#include "meta/wheel/RewardedWheel.h"

#include "core/data/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"

namespace game::wheel {

std::optional<TargetSlice> RewardedWheel::ScheduledKind(int spinCount) {
    switch (spinCount) {
        case 1: return TargetSlice::Item2;
        case 2: return TargetSlice::BiggestMoney;
        case 3: return TargetSlice::Item1;
        default: return std::nullopt;
    }
}

int RewardedWheel::ItemTypeOf(TargetSlice kind) {
    switch (kind) {
        case TargetSlice::Item1: return 2;
        case TargetSlice::Item2: return 1;
        case TargetSlice::BiggestMoney:
        case TargetSlice::NormalMoney: return 0;
    }
    // Reached only by a value that matches no case above, which then counts as money.
    return 0;
}

void RewardedWheel::RotateWheel() {
    if (rotateStarted) return;
    int step = -1;
    if (!isDefaultWheel) {
        // Raised before the count is read, because its listener does the counting: on a first spin
        // the count goes from 0 to 1 and schedules Item2, while reading 0 would give a random
        // spin.
        OnRewardedWheelSpinned.Raise();
        if (const std::optional<TargetSlice> kind = ScheduledKind(GameDataManager::RewardedSpinCount())) {
            const int slice = FindTargetSlice(*kind);
            if (slice >= 0)
                step = StepOfSlice(slice);
            else
                engine::log::Warn("RewardedWheel '{}': no slice of the scheduled kind {}; the spin is random",
                                     gameObject().Name(), static_cast<int>(*kind));
        }
    }
    // The step is still -1 on the default wheel, on a fourth or later spin, or when no slice has
    // the scheduled kind.
    if (step < 0) step = engine::Random::Range(0, kSliceCount);
    Spin(step);
}

int RewardedWheel::FindTargetSlice(TargetSlice kind) const {
    for (std::size_t i = 0; i < Slices().size(); ++i)
        if (const Slice* slice = Slices()[i].Get(); slice && slice->sliceType == kind) return static_cast<int>(i);
    return -1;
}

void RewardedWheel::Spin(int step) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetFloat(Direction, 0.0f);
        animator->Play(kShineState, 0, 0.0f);
    }
    Wheel::Spin(step, [this] {
        // Cleared before the event, so a listener of OnTurnComplete no longer finds RotateWheel
        // blocked.
        rotateStarted = false;
        OnTurnComplete.Raise();
        const Slice* selected = SelectedSlice().Get();
        SendEvent(ItemTypeOf(selected ? selected->sliceType : TargetSlice::NormalMoney));
    });
}

void RewardedWheel::SendEvent(int itemId) {
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("LevelIndex");
    parameters.Add("ItemType", itemId);
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(kSpinEventName, std::move(parameters), true);
}

}  // namespace game::wheel
