#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

#include "engine/core/GameObject.h"

namespace game {

void Floating3DItemOverlayUIsHandler::Initialize() {
    _cameraStatic = _camera;
    _overlaysParentStatic = _overlaysParent;
    UpdateBorders();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    engine::Camera* camera = _cameraStatic.Get();
    engine::Transform* parent = _overlaysParentStatic.Get();
    if (!camera || !parent) return;
    const float d = engine::Vector3::Distance(camera->transform().Position(), parent->Position());
    _viewportTopLeft = camera->ViewportToWorldPoint(engine::Vector3(0.0f, 1.0f, d));
    _viewportBottomRight = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 0.0f, d));
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool value) {
    if (engine::Transform* parent = _overlaysParentStatic.Get()) parent->gameObject().SetActive(value);
}

}  // namespace game
