#pragma once
// The rewarded (golden) wheel of the wheel of fortune level, spun once for a rewarded video. The
// player's first three rewarded spins on a wheel made for the upcoming mini-game are scheduled.
//
// RotateWheel (ignored while a spin runs):
// - A wheel that is not the default wheel raises the static OnRewardedWheelSpinned (the player
//   data adds one to its saved rewarded spin count, "__REWARDEDSPINKEY") and then reads that
//   count n: n = 1 stops on the first Item2 slice, n = 2 on the first BiggestMoney slice, n = 3
//   on the first Item1 slice; later spins are random. The default wheel neither counts nor reads
//   the count: its spins are always random.
// - Spin(step): the animator's float "Direction" is set to 0 and the state
//   "Mega_Wheel_Gold_Shine" plays from its start; then the wheel turns as every wheel does
//   (Wheel.h). When the slice has paid, rotateStarted is cleared, OnTurnComplete is raised and
//   SendEvent reports the slice's kind: "UI_Button_Rewarded_SpinMega" (funnel) with "LevelIndex",
//   "LevelTag" and "ItemType" (BiggestMoney and NormalMoney 0, Item1 2, Item2 1; a tool slice that
//   paid money still reports its kind).
// - FindTargetSlice(kind): the first list position of a slice of that kind, or -1.
//
// Design choice: a scheduled kind the wheel lacks is logged and the spin takes a random step
// (the step of position -1 would stop on the last slice, which is silently not that kind).
//
// Editor-set field (scene builder code): SetAnimator.

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "meta/wheel/TargetSlice.h"
#include "meta/wheel/Wheel.h"

namespace game::wheel {

class RewardedWheel final : public Wheel {
public:
    static constexpr const char* kShineState = "Mega_Wheel_Gold_Shine";
    static constexpr const char* kSpinEventName = "UI_Button_Rewarded_SpinMega";
    static constexpr int Direction = engine::Animator::StringToHash("Direction");

    static inline engine::StaticEvent<> OnRewardedWheelSpinned;

    // The kind the n-th rewarded spin of the player's life stops on; none beyond the third.
    static std::optional<TargetSlice> ScheduledKind(int spinCount);
    // The analytics item type of a slice kind.
    static int ItemTypeOf(TargetSlice kind);

    void SetAnimator(engine::Animator& animator) { _animator = engine::Ref<engine::Animator>(animator); }

    void RotateWheel() override;
    int FindTargetSlice(TargetSlice kind) const;
    void Spin(int step);
    void SendEvent(int itemId);

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::wheel
