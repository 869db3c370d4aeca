#pragma once
// The brush that scrubs the dish. It moves only on drag events (a still finger leaves it where
// it is); each drag event, until the dish is clean:
//   1. haptics by the dish's change count c: even -> light impact; odd and a multiple of 3 ->
//      soft impact; else none (the facade's lock and cooldown limit the rate);
//   2. the clean test (PaintThreshold: counted and c below PaintBias): the foam goes off, the
//      brush stops taking input, the dish's CleanIt() runs, and the brush slides out (x to its
//      x - 1 in 0.3 s, then to x = 15 in 0.5 s);
//   3. target = the self-relative drag target on the horizontal plane (SelfRelativeTarget.h:
//      x by the finger's x, z by its y, StepSize units a pixel, in the box MinX..MaxX, MinZ..MaxZ);
//   4. L = the blend from the brush's position toward the target by frame time x Smooth;
//   5. one critically damped step from L toward the target (smoothing time SmoothDampTime,
//      0.075 s), or, on the drag that found the dish clean, toward FinishGamePosition (0.25 s),
//      with the carried velocity and the frame time; the result is the brush's position.
// Press: foam on, a medium impact, and the painting tool on (for good). Release: foam off, a soft
// impact.
//
// Initialize(input) subscribes and aims at the brush's position; Deactivate() stops input for
// good (the level calls it once the dish is clean).
//
// Editor-set: Color (the dish's change counter), SetPaintObject, SetBrushingEffect, SetDish,
// PaintBias, StepSize, Smooth, FinishGamePosition, MinX, MaxX, MinZ, MaxZ.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/PaintThreshold.h"

namespace game::brushingdishes {

class BrushingDishesInputManager;
class DishBehaviour;

class BrushController final : public engine::Component {
public:
    static constexpr float kDefaultPaintBias = 65000.0f;
    static constexpr float kDefaultSmoothDampTime = 0.075f;
    static constexpr float kFinishSmoothTime = 0.25f;
    static constexpr float kSlideOutX = 15.0f;

    // Editor-set.
    engine::Ref<engine::ChangeCounter> Color;
    float PaintBias = kDefaultPaintBias;
    float StepSize = 0.02f;
    float Smooth = 2.0f;
    float SmoothDampTime = kDefaultSmoothDampTime;
    engine::Vector3 FinishGamePosition;
    float MinX = -1.0f, MaxX = 1.0f, MinZ = -1.0f, MaxZ = 1.0f;
    void SetPaintObject(const engine::Ref<engine::GameObject>& paint) { _paintObject = paint; }
    void SetBrushingEffect(const engine::Ref<engine::GameObject>& effect) { _brushingEffect = effect; }
    void SetDish(const engine::Ref<DishBehaviour>& dish) { _dishBehaviour = dish; }

    void Initialize(BrushingDishesInputManager& input);
    void Deactivate();

    // The drag step (public: the relay's handler is the brush's interface).
    void OnObjectDragged(const engine::Vector2& delta);

    bool IsGameFinished() const { return _isGameFinished; }
    bool IsSubscribed() const { return _brushInputManager.Get() != nullptr; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    const engine::Ref<engine::GameObject>& PaintObject() const { return _paintObject; }
    const engine::Ref<engine::GameObject>& BrushingEffect() const { return _brushingEffect; }

private:
    void OnObjectSelected();
    void OnObjectRelease();
    void Unsubscribe();

    engine::Ref<BrushingDishesInputManager> _brushInputManager;
    engine::Ref<engine::GameObject> _paintObject;
    engine::Ref<engine::GameObject> _brushingEffect;
    engine::Ref<DishBehaviour> _dishBehaviour;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    engine::Vector3 velocity;
    PaintThreshold _clean;
    bool _isGameFinished = false;
};

}  // namespace game::brushingdishes
