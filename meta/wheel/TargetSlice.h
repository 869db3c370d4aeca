#pragma once
// The kind of a wheel slice, for the scheduled rewarded spins and the analytics.

namespace game::wheel {

enum class TargetSlice : int {
    BiggestMoney = 0,
    Item1 = 1,
    Item2 = 2,
    NormalMoney = 3,
};

}  // namespace game::wheel
