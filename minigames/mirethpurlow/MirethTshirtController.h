#pragma once
// The shirt mover: the d-pad moves the shirt's height only, from the middle height toward MaxY
// (ratio.y > 0) or MinY (otherwise) by |ratio.y| (the reference-height mapping, AxisMapping.h),
// with a damped approach of 0.075 s; x stays at the start x, depth at the current one. The target
// keeps its value when the finger lifts.
//
// - Start: subscribes to the d-pad (Dispose drops the subscriptions); the target is the shirt's
//   position; the middle height is MaxY - (MaxY - MinY) / 2.
// - Press: success haptic; release: heavy-impact haptic (until the controller finishes).
// - Every frame: the damped approach; then, unless finished, when the soak timer has ended and the
//   shirt is above kLiftHeight: the timer is destroyed, the controller disposes, the running
//   manager's FinishGame runs and the controller is finished. The finished flag is read first and
//   the timer through a Ref, so a timer destroyed by the lift is never read again.
// - MoveFinishPosition() (for the scene's timer callbacks): destroys this controller, disposes and
//   lifts the shirt's world height to 0 over 0.3 s.
//
// Editor-set: SetTimerBehaviour, SetInputManager, SetTshirt, MaxY, MinY (MaxX, MinX are not used
// for movement).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game::mirethpurlow {

class MirethPurlowInputManager;
class TimerBehaviour;

class MirethTshirtController final : public engine::Component {
public:
    static constexpr float kLiftHeight = -0.2f;
    static constexpr float kSmoothDampTime = 0.075f;

    float MaxY = 1.0f;
    float MinY = -1.0f;
    float MaxX = 0.0f;
    float MinX = 0.0f;

    void SetTimerBehaviour(TimerBehaviour& timer);
    void SetInputManager(MirethPurlowInputManager& input);
    void SetTshirt(engine::Transform& tshirt) { _tshirt = engine::Ref<engine::Transform>(tshirt); }

    void OnObjectDragged(const engine::Vector3& dpadRatio);
    void OnObjectSelected(const engine::Vector3& point);
    void OnObjectRelease();
    void Dispose();
    void MoveFinishPosition();

    bool IsGameFinished() const { return _isGameFinished; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    float ReferencePoint() const { return _referencePointZ; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<TimerBehaviour> _timerBehaviour;
    engine::Ref<MirethPurlowInputManager> _inputManager;
    engine::Ref<engine::Transform> _tshirt;
    std::vector<engine::Subscription> _subscriptions;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    DampedApproach _approach{kSmoothDampTime};
    float _referencePointZ = 0.0f;
    float _startX = 0.0f;
    bool _isGameFinished = false;
};

}  // namespace game::mirethpurlow
