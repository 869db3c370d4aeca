#pragma once
// The tool holder of the foam-and-rinse mini-games: it carries the current stage's tool, follows a
// floating d-pad inside a box of local positions, and leans the camera toward where the finger
// points. The tyre's hose holder and the glass's instrument holder derive from it.
//
// - Steer(ratio, box): target local x = BoxMap(minX, maxX, ratio.x), y = BoxMap(minY, maxY,
//   ratio.y) (AxisMapping.h), z = the holder's current local z; the ratio is kept for the lean.
// - SteerHome(): ratio 0 and target = the home position (the local position when RecordHome ran),
//   so the tool glides back and the camera settles in the middle of its lean range.
// - StepMovement(dt): the position makes a damped approach toward the target (its smoothing time
//   is the subclass's), MoveCamera(), then BeforePlace() (the glass turns its bottle there), then
//   the local position is set.
// - MoveCamera(): with midY = (LeftBorderCamY + RightBorderCamY) / 2 and midX likewise, the lean
//   target is pitch = midY + |LeftBorderCamY - midY| * ratioY, yaw = midX - ratioX *
//   |LeftBorderCamX - midX|, roll unchanged; the camera container's local rotation moves toward it
//   by a normalised interpolation with parameter dt * 10 (clamped to 1).
//
// Editor-set: the lean range (degrees), SetCamContainer (the camera's parent). Without a container
// the lean is skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game {

// A steering box in the holder's local coordinates.
struct ClampDatas {
    float _minClampX = -1.0f;
    float _maxClampX = 1.0f;
    float _maxClampY = 1.0f;
    float _minClampY = -1.0f;
};

class SteeredToolHolder : public engine::Component {
public:
    float LeftBorderCamX = 0.0f;
    float RightBorderCamX = 0.0f;
    float LeftBorderCamY = 0.0f;
    float RightBorderCamY = 0.0f;

    void SetCamContainer(engine::Transform& container) { _camContainer = engine::Ref<engine::Transform>(container); }

    void MoveCamera();

    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    const engine::Vector3& HomePosition() const { return _homePosition; }
    engine::Vector2 Ratio() const { return {_ratioX, _ratioY}; }
    bool IsGameFinished() const { return _isGameFinished; }
    bool IsWorking() const { return _isWorking; }
    // The lean target of the camera container (local euler angles).
    const engine::Vector3& TargetEulerOfCam() const { return _targetEulerOfCam; }
    const engine::Vector3& InitialEulerOfCam() const { return _initialEulerOfCam; }
    const engine::Ref<engine::Transform>& CamContainer() const { return _camContainer; }

protected:
    explicit SteeredToolHolder(float smoothDampTime) : _approach(smoothDampTime) {}

    // Home and target = the current local position; lean target and home = the container's local
    // euler angles; ratios 0; not finished; not working.
    void RecordHome();
    void Steer(const engine::Vector3& ratio, const ClampDatas& box);
    void SteerHome();
    void StepMovement(float deltaTime);
    virtual void BeforePlace() {}

    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    engine::Vector3 _homePosition;
    engine::Vector3 _targetEulerOfCam;
    engine::Vector3 _initialEulerOfCam;
    float _ratioX = 0.0f;
    float _ratioY = 0.0f;
    bool _isGameFinished = false;
    bool _isWorking = false;

private:
    engine::Ref<engine::Transform> _camContainer;
    DampedApproach _approach;
};

}  // namespace game
