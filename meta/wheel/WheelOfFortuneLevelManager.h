#pragma once
// The scene holder of the wheel of fortune level: the soft wheel, the three 3D buttons, the table
// of rewarded wheel templates per upcoming mini-game kind and the default rewarded wheel.
//
// InitializeRewardedWheel(upcoming): the template of the first row whose kind is `upcoming`, else
// the default template (whose wheel is then marked isDefaultWheel: it never counts or schedules
// rewarded spins), is instantiated under this object; the instance's slices are set up and it is
// hidden. A template without a Wheel on its root is logged and destroyed, and rewardedWheel stays
// empty.
//
// Editor-set fields (scene builder code): see the setters.

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "meta/wheel/SoftWheel.h"
#include "meta/wheel/Wheel.h"
#include "meta/wheel/Wheel3DButton.h"

namespace game::wheel {

// One row of the table: the rewarded wheel shown before a mini-game of this kind.
struct RewardedWheelProperties {
    game::MiniGameTypes MiniGameTypes;
    engine::Prefab _wheel;
};

class WheelOfFortuneLevelManager final : public engine::Component {
public:
    engine::Ref<SoftWheel> softWheel;
    engine::Ref<Wheel3DButton> turnButton;
    engine::Ref<Wheel3DButton> noThanksButton;
    engine::Ref<Wheel3DButton> rewardedButton;
    // The instance made by InitializeRewardedWheel.
    engine::Ref<Wheel> rewardedWheel;

    void SetRewardedWheelLevels(std::vector<RewardedWheelProperties> rows) { _rewardedWheelLevels = std::move(rows); }
    void SetDefaultRewardedWheel(engine::Prefab wheel) { _defaultRewardedWheel = std::move(wheel); }

    void InitializeRewardedWheel(MiniGameTypes upcoming);

    const std::vector<RewardedWheelProperties>& RewardedWheelLevels() const { return _rewardedWheelLevels; }

private:
    std::vector<RewardedWheelProperties> _rewardedWheelLevels;
    engine::Prefab _defaultRewardedWheel;
};

}  // namespace game::wheel
