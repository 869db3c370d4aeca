#pragma once
// Lets pointers reach 3D colliders through the camera on the same object.
//
// For a screen point inside the camera's pixel rect, the camera's ray (Camera::ScreenPointToRay)
// is cast with Physics::Raycast over the camera's depth range (far - near), against the layers in
// EventMask() (default everything) that the camera also sees (its culling mask); trigger colliders
// count as the physics default says. The nearest collider hit is the pointer's target object (the
// collider's own object; handlers above it are found by bubbling).
//
// Raycast() goes through every enabled camera that has an active and enabled PhysicsRaycaster,
// the highest camera depth first; the first camera with a hit wins. The event system calls it only
// when no UI graphic is under the point, so UI in front always blocks 3D behind it.
// Adding a raycaster creates the world's EventSystem.

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

class PhysicsRaycaster final : public Component {
public:
    LayerMask EventMask() const { return _eventMask; }
    void SetEventMask(LayerMask mask) { _eventMask = mask; }

    // The camera on this object, or nullptr.
    Camera* EventCamera() const;
    // This raycaster's hit under `screenPosition`.
    bool RaycastFrom(Vector2 screenPosition, RaycastResult& result) const;

    // The hit under `screenPosition` through every camera with a raycaster (see above).
    static bool Raycast(Vector2 screenPosition, RaycastResult& result);

protected:
    void Awake() override;

private:
    LayerMask _eventMask = LayerMask::Everything();
};

}  // namespace engine
