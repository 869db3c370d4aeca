/*
 * Handles one food's touches and its way into the bin. A healthy food answers a tap with a hop; a
 * trash food is pulled forward, follows the pointer, and either returns home on release or slides
 * into the bin on contact. IsInteractable, _moving and _isTrashed decide which step may run, and
 * tween callbacks move the state on, so a change to one step has to keep these flags consistent.
 */
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"

namespace game::refrigeratorcleaning {

using engine::Vector3;

void RefrigatorFoodBehaviour::Initialize() {
    _initialPos = transform().LocalPosition();
    if (FoodType == FoodType::Trash) IsInteractable = true;
}

void RefrigatorFoodBehaviour::SetCircleFeedback(bool isActive) {
    engine::Animator* circle = _circleAnimator.Get();
    if (!circle) return;
    circle->gameObject().SetActive(isActive);
    circle->SetBool(Feedback, isActive);
}

void RefrigatorFoodBehaviour::OnPointerDown(const engine::PointerEventPtr& eventData) {
    if (!IsInteractable) return;
    const engine::Camera* camera = Camera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(eventData->position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return;

    // The hop's last callback makes the food interactable again, so taps during its 0.2 s are
    // ignored.
    if (FoodType == FoodType::Healthy) {
        OnFoodClicked.Raise(true);
        IsInteractable = false;
        VibrationManager::Vibrate(HapticFeedbackTypes::Warning);
        Hop();
        return;
    }
    OnFoodClicked.Raise(false);
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    engine::Transform* touched = hit.transform();
    _touchObj = touched ? engine::Ref<engine::GameObject>(touched->gameObject()) : engine::Ref<engine::GameObject>();
    const engine::GameObject* plane = Plane.Get();
    if (!_touchObj || !plane) return;
    _objPlane = engine::Plane(plane->transform().Up(), _touchObj->transform().Position());
    const engine::Ray dragRay = camera->ScreenPointToRay(eventData->position);
    float enter = 0.0f;
    _objPlane.Raycast(dragRay, enter);
    // Keeps the food from jumping under the finger. If it is at (1, 2) and the touch meets the
    // plane at (1.1, 1.9), the offset is (-0.1, 0.1), and a drag to (2, 2) puts it at (1.9, 2.1).
    _firstTouchPoint = _touchObj->transform().Position() - dragRay.GetPoint(enter);
    const Vector3 local = transform().LocalPosition();
    // Drags are accepted only once the pull has ended, so they do not compete with the tween over
    // the position.
    engine::Tween::MoveLocal(transform(), {local.x, local.y, kPullOutZ}, kPullOutSeconds).SetOnComplete([this] {
        _moving = true;
    });
}

void RefrigatorFoodBehaviour::OnDrag(const engine::PointerEventPtr& eventData) {
    if (!IsInteractable || FoodType != FoodType::Trash || !_touchObj || !_moving) return;
    const engine::Camera* camera = Camera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(eventData->position);
    float enter = 0.0f;
    if (!_objPlane.Raycast(ray, enter)) return;
    const Vector3 p = ray.GetPoint(enter) + _firstTouchPoint;
    // Taking z from the food's own transform keeps it at the pulled-out depth while x and y follow
    // the pointer.
    _touchObj->transform().SetLocalPosition({p.x, p.y, transform().LocalPosition().z});
}

void RefrigatorFoodBehaviour::OnPointerUp(const engine::PointerEventPtr&) {
    if (!IsInteractable || FoodType != FoodType::Trash) return;
    _moving = false;
    // Blocks a new grab until the return is over, 0.2 + 0.1 = 0.3 s with the default time.
    IsInteractable = false;
    GoHome();
}

void RefrigatorFoodBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (FoodType != FoodType::Trash || _isTrashed) return;
    RefrigatorTrashBehaviour* bin = other.gameObject().GetComponent<RefrigatorTrashBehaviour>();
    if (!bin) return;
    // Never reset, so touching the bin again cannot raise OnThrownToTrash a second time for the
    // same food.
    _isTrashed = true;
    IsInteractable = false;
    _moving = false;
    // Without a path or target the food's own position stands in, so the tweens still run and the
    // throw is still reported.
    const float stableX = bin->StablePath1 ? bin->StablePath1->LocalPosition().x : transform().LocalPosition().x;
    const Vector3 target = bin->Target ? bin->Target->LocalPosition() : transform().LocalPosition();
    // _placeSpeed is a duration in seconds: by default the slide takes 0.25 and the drop 0.125.
    // The target is captured by value because the callback runs after this method has returned.
    engine::Tween::MoveLocalX(transform(), stableX, _placeSpeed).SetOnComplete([this, target] {
        engine::Tween::MoveLocal(transform(), target, _placeSpeed * 0.5f).SetOnComplete([this] {
            gameObject().SetActive(false);
        });
        // Raised as the drop starts, not when it ends, so the fridge opens the bin while the food
        // is still on its way.
        OnThrownToTrash.Raise();
    });
}

void RefrigatorFoodBehaviour::Hop() {
    const float up = transform().Position().y + kHopHeight;
    engine::Tween::MoveLocalY(transform(), up, kHopSeconds).SetOnComplete([this] {
        const float down = transform().Position().y - kHopHeight;
        engine::Tween::MoveLocalY(transform(), down, kHopSeconds).SetOnComplete([this] { IsInteractable = true; });
    });
}

// Height is restored first and the rest after it, so the food moves level with its place before
// going back in.
void RefrigatorFoodBehaviour::GoHome() {
    engine::Tween::MoveLocalY(transform(), _initialPos.y, _returnSpeed).SetOnComplete([this] {
        engine::Tween::MoveLocal(transform(), _initialPos, kHomeSeconds).SetOnComplete([this] { IsInteractable = true; });
    });
}

}  // namespace game::refrigeratorcleaning
