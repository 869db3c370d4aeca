/*
 * Carries a dish with the finger at a fixed height and settles it on release. Init has to run
 * first, as it stores the camera, the carry height and the dish. Touch, drag and release then pass
 * through Movable, which turns them away once the dish is placed. On release, the dish's
 * objectInPlace flag decides between the slot and the spot outside.
 */
#include "minigames/fitinthedishwasher/DragObject.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "core/input/InputPositionUtil.h"
#include "engine/core/GameObject.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"

namespace game::fitinthedishwasher {

using engine::Vector3;

// The carry height is taken from where the dish stands at this call, so it has to be at slot
// height then.
void DragObject::Init(engine::Ref<engine::Camera> camera) {
    _cam = std::move(camera);
    _fixedY = transform().Position().y + kCarryLift;
    ObjectToFit* dish = gameObject().GetComponent<ObjectToFit>();
    _objectToFit = dish ? engine::Ref<ObjectToFit>(*dish) : engine::Ref<ObjectToFit>();
}

ObjectToFit* DragObject::Movable() const {
    ObjectToFit* dish = _objectToFit.Get();
    return dish && !dish->placed ? dish : nullptr;
}

void DragObject::OnObjectSelected(const PointerEventPtr& eventData) {
    ObjectToFit* dish = Movable();
    if (!dish) return;
    if (FitInTheDishwasherController* controller = FitInTheDishwasherController::Instance.Get())
        controller->TutorialFinish();
    if (const engine::Camera* cam = _cam.Get()) {
        const Vector3 position = transform().Position();
        // The finger is unprojected at the dish's own depth, so the offset keeps the grabbed point
        // under it and the dish does not jump to the finger.
        _mZCoord = cam->WorldToScreenPoint(position).z;
        _mOffset =
            position - cam->ScreenToWorldPoint({eventData->position.x, eventData->position.y, _mZCoord});
    }
    VibrationManager::Vibrate(HapticFeedbackTypes::Selection);
    if (engine::GameObject* ghost = dish->ghost.Get()) ghost->SetActive(true);
}

void DragObject::OnObjectDragged(const PointerEventPtr& eventData) {
    const engine::Camera* cam = _cam.Get();
    if (!Movable() || !cam) return;
    const Vector3 p = InputPositionUtil::ScreenToWorldPosition(eventData->position, *cam, _fixedY) + _mOffset;
    const float z = _clampZ ? std::clamp(p.z, _zMin, _zMax) : p.z;
    // Height is always the carry height, so the offset's y has no effect.
    transform().SetPosition({p.x, _fixedY, z});
}

void DragObject::OnObjectReleased(const PointerEventPtr&) {
    ObjectToFit* dish = Movable();
    if (!dish) return;
    if (engine::GameObject* ghost = dish->ghost.Get()) ghost->SetActive(false);
    FitInTheDishwasherController* controller = FitInTheDishwasherController::Instance.Get();
    if (!dish->objectInPlace) {
        if (const engine::Transform* outside = dish->unplacedLocation.Get()) dish->SnapObject(*outside);
        if (controller) controller->ObObjectReleasedFail();
        return;
    }
    if (const engine::Transform* slot = dish->placedLocation.Get()) dish->SnapObject(*slot);
    // From here on Movable returns null, so the dish can't be picked up or scored again.
    dish->placed = true;
    dish->AnimationPlace();
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    if (controller) controller->GetScore();
}

}  // namespace game::fitinthedishwasher
