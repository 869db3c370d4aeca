#pragma once
// One of the six slices of a wheel of fortune: it pays money to the level or hands the player a
// rewarded tool of the next level's mini-game, which that mini-game then starts with.
//
// - SetSlice(kind), run whenever the wheel is activated or picked: a money slice (isItem false)
//   stays as it is. A tool slice on a wheel of the upcoming mini-game's kind whose tool _toolID
//   is still locked shows its tool face and hides its money face. Any other tool slice (another
//   kind, a tool already unlocked or selected, no running wheel level or no tool store) shows
//   its money face and becomes a money slice for good (isItem cleared).
// - OnSelected(done), when the wheel stops on it: the face it pays with (the tool face of a tool
//   slice, else the money face; the slice's own object when that face is missing) flies to the
//   target in 0.5 s (move, turn to the target's rotation and grow to 1.3 at once); when it
//   arrives every haptic stops and GiveReward() pays; 0.5 s later MyReset() flies it back in
//   0.5 s, and `done` runs as it lands. Without a target the face stays and the same
//   timeline runs from the reward.
// - GiveReward(): a tool slice deselects the selected tool of the upcoming kind (Selected ->
//   Unlock, items 0 to 2 in order) and selects _toolID, each write saved by the tool store; a
//   money slice pays _moneyReward into the level (GainScore, small feedback) through the running
//   wheel level, so it is banked at the level's end.
//
// Every timer is bound to this slice's object. Editor-set fields: see the setters.

#include <functional>

#include "core/config/MiniGameTypes.h"
#include "core/tools/ItemStatus.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "meta/wheel/TargetSlice.h"

namespace game::wheel {

class Slice final : public engine::Component {
public:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kGrownScale = 1.3f;

    bool isItem = false;
    TargetSlice sliceType = TargetSlice::NormalMoney;

    void SetToolID(int toolId) { _toolID = toolId; }
    void SetItemSlice(engine::GameObject& face) { _itemSlice = engine::Ref<engine::GameObject>(face); }
    void SetMoneySlice(engine::GameObject& face) { _moneySlice = engine::Ref<engine::GameObject>(face); }
    void SetMoneyReward(int money) { _moneyReward = money; }
    void SetTargetTransform(engine::Transform& target) { _targetTransform = engine::Ref<engine::Transform>(target); }

    void SetSlice(MiniGameTypes kind);
    void OnSelected(std::function<void()> done);
    void GiveReward();
    void MyReset();

    int ToolID() const { return _toolID; }
    int MoneyReward() const { return _moneyReward; }
    const engine::Ref<engine::GameObject>& ItemSlice() const { return _itemSlice; }
    const engine::Ref<engine::GameObject>& MoneySlice() const { return _moneySlice; }
    ItemStatus CurrentStatus() const { return _currentStatus; }

private:
    void ShowFace(bool tool);

    int _toolID = 0;
    engine::Ref<engine::GameObject> _itemSlice;
    engine::Ref<engine::GameObject> _moneySlice;
    int _moneyReward = 0;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Vector3 _beforePos;
    engine::Vector3 _beforeRot;
    ItemStatus _currentStatus = ItemStatus::Lock;
    engine::Ref<engine::GameObject> _currentObject;
};

}  // namespace game::wheel
