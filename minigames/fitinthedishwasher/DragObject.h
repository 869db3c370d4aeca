#pragma once
// The touch of one dish: a PlayerInputBase on the dish's own object (beside its InputEventHandler,
// its collider and its ObjectToFit), one finger per dish. A dish that is placed ignores every touch.
//
// - Init(camera): keeps the camera, takes the carry height (the dish's world y now + 0.7) and
//   finds the ObjectToFit on its object.
// - Pick-up: the controller's TutorialFinish (the hand goes at the first touch of any dish); the
//   finger's offset from the dish is taken at the dish's screen depth; the selection haptic; the
//   ghost shows.
// - Carry: the camera's ray through the finger meets the plane y = carry height at p; the dish
//   goes to (p.x + offset.x, carry height, p.z + offset.z), z clamped to [zMin, zMax] when the
//   clamp is set.
// - Drop: the ghost hides. Over its own slot (ObjectToFit::objectInPlace) the dish snaps into the
//   slot, is placed, plays "Place" and the success haptic, and the controller counts it
//   (GetScore); anywhere else it snaps back to where it lay and the controller shakes the camera.
//
// Editor-set: SetClampZ(min, max) (no clamp unless set).

#include "core/input/PlayerInputBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::fitinthedishwasher {

class ObjectToFit;

class DragObject final : public PlayerInputBase {
public:
    static constexpr float kCarryLift = 0.7f;

    void Init(engine::Ref<engine::Camera> camera);
    void SetClampZ(float zMin, float zMax) {
        _clampZ = true;
        _zMin = zMin;
        _zMax = zMax;
    }

    float FixedY() const { return _fixedY; }

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr& eventData) override;
    void OnObjectSelected(const PointerEventPtr& eventData) override;
    void OnObjectReleased(const PointerEventPtr& eventData) override;
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = false; }

private:
    // The dish when it can move (found and not placed), else null.
    ObjectToFit* Movable() const;

    engine::Vector3 _mOffset;
    float _mZCoord = 0.0f;
    engine::Ref<ObjectToFit> _objectToFit;
    engine::Ref<engine::Camera> _cam;
    float _fixedY = 0.0f;
    bool _clampZ = false;
    float _zMin = 0.0f;
    float _zMax = 0.0f;
};

}  // namespace game::fitinthedishwasher
