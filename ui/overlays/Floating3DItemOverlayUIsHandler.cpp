/*
 * Publishes one keeper's camera and overlays parent through statics and derives from them the two
 * world corners between which balloons pick their targets. Static calls made before Initialize
 * find empty references and fall back to doing nothing, a depth of zero or the unchanged input.
 */
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

#include "engine/core/GameObject.h"
#include "ui/overlays/Floating3DBalloonBuilder.h"

namespace game {

void Floating3DItemOverlayUIsHandler::Initialize() {
    if (!_camera && _overlaysParent)
        _camera = engine::Ref<engine::Camera>(BuildFloating3DCamera(*_overlaysParent));
    // The statics must be filled before UpdateBorders, which reads them and not the members; a
    // default camera is built earlier still, so that this copy includes it.
    _cameraStatic = _camera;
    _overlaysParentStatic = _overlaysParent;
    UpdateBorders();
}

float Floating3DItemOverlayUIsHandler::OverlayDepth() {
    engine::Camera* camera = _cameraStatic.Get();
    engine::Transform* parent = _overlaysParentStatic.Get();
    if (!camera || !parent) return 0.0f;
    return engine::Vector3::Distance(camera->transform().Position(), parent->Position());
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    engine::Camera* camera = _cameraStatic.Get();
    if (!camera || !_overlaysParentStatic) return;
    const float d = OverlayDepth();
    _viewportTopLeft = camera->ViewportToWorldPoint(engine::Vector3(0.0f, 1.0f, d));
    _viewportBottomRight = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 0.0f, d));
}

engine::Vector3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(engine::Vector3 position) {
    engine::Camera* camera = _cameraStatic.Get();
    return camera ? camera->ScreenToWorldPoint(position) : position;
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool value) {
    if (engine::Transform* parent = _overlaysParentStatic.Get()) parent->gameObject().SetActive(value);
}

}  // namespace game
