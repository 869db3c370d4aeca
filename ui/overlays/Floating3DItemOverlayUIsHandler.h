#pragma once
// Keeper of the floating area of the 3D reward balloons: the world rectangle that the balloons'
// camera sees at the depth of the overlays parent. UIManager::Initialize calls Initialize() once;
// after that everything is static, for the balloons and the key slots to read.
//
// - Initialize(): keeps the camera and the overlays parent in the statics and computes the area.
//   A keeper built without a camera gets the default overlay camera (BuildFloating3DCamera): a
//   perspective camera in front of the overlays parent that frames exactly the parent's rectangle,
//   draws only the UI layer over the scene (depth only, higher depth than every scene camera) and
//   carries the physics raycaster that brings taps to the balloons' colliders.
// - UpdateBorders(): recomputes the area from the kept camera and parent (after a resolution
//   change): with d the distance from the camera to the parent, ViewportTopLeft is the camera's
//   viewport-to-world point of (0, 1, d) and ViewportBottomRight that of (1, 0, d). Without a
//   camera or a parent the area stays where it was (the origin at first).
// - ScreenPointToOverlayUIPoint(p): the kept camera's screen-to-world point of p (p.z is the
//   depth); without a camera, p itself.
// - SetActiveCurrentFloatingObject(v): activates or deactivates the overlays parent (a front offer
//   hides every balloon while it shows).
//
// Editor-set fields (scene builder code): the camera and the overlays parent.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatic.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

class Floating3DItemOverlayUIsHandler final : public engine::Component {
public:
    void Initialize();

    static void UpdateBorders();
    static void SetActiveCurrentFloatingObject(bool value);
    static engine::Vector3 ScreenPointToOverlayUIPoint(engine::Vector3 position);
    static engine::Vector3 ViewportTopLeft() { return _viewportTopLeft.Get(); }
    static engine::Vector3 ViewportBottomRight() { return _viewportBottomRight.Get(); }
    // The kept camera (empty before Initialize or once it is gone).
    static engine::Ref<engine::Camera> OverlayCamera() { return _cameraStatic; }
    // The distance from the kept camera to the overlays parent (0 without them).
    static float OverlayDepth();

    void SetCamera(engine::Ref<engine::Camera> camera) { _camera = std::move(camera); }
    void SetOverlaysParent(engine::Ref<engine::Transform> parent) { _overlaysParent = std::move(parent); }

private:
    static inline engine::Ref<engine::Camera> _cameraStatic;
    static inline engine::Ref<engine::Transform> _overlaysParentStatic;
    static inline engine::StaticValue<engine::Vector3> _viewportTopLeft{engine::Vector3{}};
    static inline engine::StaticValue<engine::Vector3> _viewportBottomRight{engine::Vector3{}};

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _overlaysParent;
};

}  // namespace game
