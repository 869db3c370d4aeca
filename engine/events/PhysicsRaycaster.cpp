/*
 * Turns a screen point into a hit on a 3D collider. The static Raycast picks the cameras and their
 * order, and RaycastFrom does the cast for one raycaster, so the first success ends the search.
 * Both leave `result` untouched when nothing is hit.
 */
#include "engine/events/PhysicsRaycaster.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

// Called for its side effect of creating the system; the returned reference is not needed.
void PhysicsRaycaster::Awake() {
    EventSystem::Current();
}

Camera* PhysicsRaycaster::EventCamera() const {
    return gameObject().GetComponent<Camera>();
}

bool PhysicsRaycaster::RaycastFrom(Vector2 screenPosition, RaycastResult& result) const {
    const Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPosition))
        return false;
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    // Near 0.5 and far 100 give 99.5. A far plane at or before the near one gives a cast of length
    // 0, not a negative one.
    const float range = camera->FarClipPlane() - camera->NearClipPlane();
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    const LayerMask mask(_eventMask.value & camera->CullingMask().value);
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, range > 0.0f ? range : 0.0f, mask)) return false;
    Collider* collider = hit.collider();
    if (!collider) return false;
    result = RaycastResult{};
    result.gameObject = Ref<GameObject>(collider->gameObject());
    result.source = RaycastResult::Source::Physics;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.distance = hit.distance;
    result.screenPosition = screenPosition;
    return true;
}

bool PhysicsRaycaster::Raycast(Vector2 screenPosition, RaycastResult& result) {
    const std::vector<Camera*> cameras = Camera::AllCameras();  // enabled, lowest depth first
    // The list is in ascending depth, so walking it backwards tries the highest depth first. A hit
    // there wins even if a lower camera has a nearer collider.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        for (const PhysicsRaycaster* raycaster : (*it)->gameObject().GetComponents<PhysicsRaycaster>())
            if (raycaster->IsActiveAndEnabled() && raycaster->RaycastFrom(screenPosition, result))
                return true;
    }
    return false;
}

}  // namespace engine
