/*
 * Decides on each press whether the finger taps the chest or goes to the shop camera; drags and
 * releases are passed on untested. Until a shop camera is set, pointer events are dropped.
 */
#include "meta/shop/ShopCanvas.h"

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"

namespace game {

void ShopCanvas::Initialize() {
    if (_welcomeScreen && !GameDataManager::HeavenShopOpenedBefore()) _welcomeScreen->gameObject().SetActive(true);
}

void ShopCanvas::OnPointerDown(const engine::PointerEventPtr& eventData) {
    if (!_shopCamera) return;
    // The engine camera is looked up on the first press and kept; while there is none, the chest
    // test is skipped.
    if (!_camera) {
        if (auto* camera = _shopCamera->gameObject().GetComponent<engine::Camera>()) _camera = engine::Ref<engine::Camera>(*camera);
    }
    if (_camera) {
        const engine::Ray ray = _camera->ScreenPointToRay(eventData->position);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit) && hit.collider()) {
            // Only the nearest collider counts, so one in front of the chest takes the tap away
            // from it.
            if (auto* chest = hit.collider()->gameObject().GetComponent<ShopMetaRewardedChestBehaviour>()) {
                _shopCamera->ReleaseAllFingers();
                chest->OnClick();
                return;
            }
        }
    }
    _shopCamera->OnObjectSelected(*eventData);
}

void ShopCanvas::OnDrag(const engine::PointerEventPtr& eventData) {
    if (_shopCamera) _shopCamera->OnObjectDragged(*eventData);
}

void ShopCanvas::OnPointerUp(const engine::PointerEventPtr& eventData) {
    if (_shopCamera) _shopCamera->OnObjectReleased(*eventData);
}

}  // namespace game
