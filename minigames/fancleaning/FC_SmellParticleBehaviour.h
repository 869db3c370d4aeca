#pragma once
// One bad-smell cloud of the fan's room. Its visible cloud (`_object`, a child placed at the
// component's origin) drifts about; once the fan turns fast enough for the cloud's size it is
// blown out to its outside point for good.
//
// - Initialize: clears the leaving mark, divides the drift range (15 by default) by the size value
//   (0.6, 0.375 and 0.25 for the three sizes) and starts the drift: a target of three random
//   offsets in [-range, range] along world right, up and forward (in that order), a local move of
//   the cloud there over a random 5 to 7 s, back and forth for ever, after a random 0 to 1 s delay.
// - Clean(ratio), every physics step with the fan's speed ratio: nothing while leaving or while
//   ratio <= size / 100 (25, 40, 60: equal is not enough). Otherwise the drift is cancelled
//   (without completion), the cloud is marked leaving and moves to the outside point's world
//   position over 0.75 s, ease-in-quad, after a random 0 to 0.2 s delay. A cloud that started
//   leaving always leaves, even when the fan slows down again.
// - When a Level3 cloud's move ends, the running fan mini-game's FinishGamePlay is called (it
//   acts once however many such clouds arrive). A missing manager is logged.
//
// Editor-set: SetOutsideTransform, SetObject, SetSize.

#include "core/util/TweenWrapper.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game::fancleaning {

// Cloud sizes; the values are percentages of the fan's top speed.
enum class Size { Level1 = 25, Level2 = 40, Level3 = 60 };

class FC_SmellParticleBehaviour final : public engine::Component {
public:
    static constexpr float kDefaultIdleTravelRange = 15.0f;
    static constexpr float kLeaveSeconds = 0.75f;
    static constexpr float kMaxLeaveDelay = 0.2f;

    void Initialize();
    void Clean(float ratio);

    void SetOutsideTransform(engine::Ref<engine::Transform> outside) { _outSideTransform = std::move(outside); }
    void SetObject(engine::Ref<engine::GameObject> cloud) { _object = std::move(cloud); }
    void SetSize(Size value) { size = value; }

    Size CloudSize() const { return size; }
    bool IsMoving() const { return _moving; }
    float IdleTravelRange() const { return _idleTravelRange; }
    const engine::Vector3& IdleTargetPos() const { return _idleTargetPos; }
    const engine::Ref<engine::GameObject>& Object() const { return _object; }
    const engine::Ref<engine::Transform>& OutsideTransform() const { return _outSideTransform; }

private:
    void Arrived();

    engine::Ref<engine::Transform> _outSideTransform;
    engine::Ref<engine::GameObject> _object;
    Size size = Size::Level1;
    engine::Ref<engine::Transform> _initialTransform;
    bool _moving = false;
    engine::Vector3 _idleTargetPos;
    TweenWrapper _moveTween;
    TweenWrapper _idleTween;
    float _idleTravelRange = kDefaultIdleTravelRange;
};

}  // namespace game::fancleaning
