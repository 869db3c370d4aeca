/*
 * Takes a sticker from the first hold to its landing. The input's selection and release events set
 * and clear _moving; while it is set, Update advances the peel, and past the threshold Peeled
 * hands the sticker to physics and tells the listeners. A release before that starts a tween back
 * to zero. Both directions write _shapeValue, so a new hold goes on from the value it finds there.
 */
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"

#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "minigames/stickerpeelandclean/PeelAndCleanInputManager.h"

namespace game::stickerpeelandclean {

void PeelAndCleanStickerBehaviour::SetInputManager(PeelAndCleanInputManager& input) {
    _inputManager = engine::Ref<PeelAndCleanInputManager>(input);
}

void PeelAndCleanStickerBehaviour::Initialize() {
    IsInteractable = false;
    PeelAndCleanInputManager* input = _inputManager.Get();
    if (!input) {
        engine::log::Error("Sticker '{}' has no touch input: it cannot be peeled", gameObject().Name());
        return;
    }
    input->ObjectSelected.Subscribe(*this, [this](const engine::PointerEventPtr& e) { OnObjectSelected(e); });
    input->ObjectReleased.Subscribe(*this, [this](engine::Vector3 delta) { OnObjectReleased(delta); });
}

void PeelAndCleanStickerBehaviour::OnObjectSelected(const engine::PointerEventPtr& eventData) {
    if (!IsInteractable) return;
    // Comes before the camera check and the ray, so the haptic plays even when the selection then
    // starts no peel.
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    const engine::Camera* camera = Camera.Get();
    if (!camera) {
        engine::log::Error("Sticker '{}' has no camera to aim through", gameObject().Name());
        return;
    }
    const engine::Vector3 screen(eventData->position.x, eventData->position.y, 0.0f);
    // The z passed in is the depth at which the screen point is converted, so the two points span
    // the camera's whole depth range under the finger.
    const engine::Vector3 near =
        camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, camera->NearClipPlane()));
    const engine::Vector3 far =
        camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, camera->FarClipPlane()));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(near, far - near, hit)) return;
    const engine::Collider* collider = hit.collider();
    if (!collider || !collider->gameObject().GetComponent<PeelAndCleanStickerBehaviour>()) return;
    _moving = true;
}

void PeelAndCleanStickerBehaviour::OnObjectReleased(const engine::Vector3&) {
    // Peeled clears IsInteractable, so lifting the finger from a sticker that has come off neither
    // plays the warning nor springs the shape back.
    if (!IsInteractable) return;
    _moving = false;
    HandleStickerPeel(false);
}

void PeelAndCleanStickerBehaviour::Update() {
    if (_moving) HandleStickerPeel(true);
}

void PeelAndCleanStickerBehaviour::HandleStickerPeel(bool peeling) {
    engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
    if (!peeling) {
        VibrationManager::Vibrate(HapticFeedbackTypes::Warning);
        // The weight lags the progress by one step: after 10 frames from 0 at speed 2 the progress
        // is 20 but the mesh shows 18, and the way back starts at 18, without a jump.
        const float from = mesh ? mesh->GetBlendShapeWeight(kCurlBlendShape) : _shapeValue;
        _stickBack = engine::TweenWrapper(
            engine::Tween::Value(gameObject(), from, 0.0f, _stickBackTime,
                                 [this](float value) {
                                     if (engine::SkinnedMeshRenderer* m = _skinnedMesh.Get())
                                         m->SetBlendShapeWeight(kCurlBlendShape, value);
                                     _shapeValue = value;
                                 }),
            gameObject());
        return;
    }
    if (mesh) mesh->SetBlendShapeWeight(kCurlBlendShape, _shapeValue);
    _shapeValue += _blendSpeed;
    if (std::fmod(_shapeValue, 4.0f) == 0.0f) VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    // Strictly above: from 0 at speed 2, the 50th frame reaches 100 and does not count. The 51st
    // shows weight 100, moves on to 102 and peels.
    if (_shapeValue > kPeeledAbove) Peeled();
}

void PeelAndCleanStickerBehaviour::Peeled() {
    IsInteractable = false;
    _moving = false;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // Has to precede AddForce, because a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        const float side = DirectionToBurst == Direction::Right ? 1.0f : -1.0f;
        body->AddForce(engine::Vector3(side * kBurstForce, 0.0f, 0.0f), engine::ForceMode::Force);
    }
    OnPeeled.Raise();
}

void PeelAndCleanStickerBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    if (_landed) return;
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(kLandingTag)) return;
    // Set when the delay starts, so contacts during the wait schedule no second shrink.
    _landed = true;
    engine::GameObject& self = gameObject();
    engine::Tween::DelayedCall(self, kShrinkDelaySeconds, [this] {
        engine::Tween::Scale(transform(), engine::Vector3::zero, kShrinkSeconds).SetOnComplete([this] {
            gameObject().SetActive(false);
        });
    });
}

}  // namespace game::stickerpeelandclean
