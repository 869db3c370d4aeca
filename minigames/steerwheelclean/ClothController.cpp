/*
 * Moves the cloth after the finger and keeps the buzz in step with the drag. Input events only
 * store a target and the finger's state; Update does the moving, so the cloth keeps gliding
 * between events and after the release. FixedUpdate refreshes _onPainting, which DeltaVibration
 * reads on later frames.
 */
#include "minigames/steerwheelclean/ClothController.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "minigames/steerwheelclean/ClothInputManager.h"

namespace game::steerwheelclean {

namespace {
constexpr float kPressHapticIntensity = 0.5f;
constexpr float kPressHapticSharpness = 0.15f;
constexpr float kPressHapticSeconds = 99.0f;
constexpr float kMinForwardSine = 1e-6f;
}  // namespace

bool ClothController::PointOnWheelPlane(const engine::Camera& camera, const engine::Vector2& screenPoint,
                                        engine::Vector3& point) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const engine::Vector3 n = ray.direction.Normalized();
    // The sine of the angle between the ray and its projection on the x-y plane is |n.z|; reading
    // it off the projection instead would be undefined for the straight-ahead ray.
    const float s = std::fabs(n.z);
    // Keeps the division below away from zero; point is left unwritten, so callers must check the
    // result before using it.
    if (s < kMinForwardSine) return false;
    // With origin (0, 2, -5) and direction (0, -0.6, 0.8), s is 0.8 and the distance 2 / 0.8 =
    // 2.5, which gives (0, 0.5, -3).
    point = ray.origin + n * (ray.origin.y / s);
    return true;
}

void ClothController::OnEnable() {
    ClothInputManager* input = _clothInputManager.Get();
    // An input manager assigned after this call is not listened to until the component is enabled
    // again.
    if (!input) return;
    input->OnDrag.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnObjectDragged(e->position);
    });
    input->OnSelected.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnObjectSelected(e->position);
    });
    input->OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { OnObjectRelease(); });
}

void ClothController::OnDisable() {
    // Stopped before the input is looked up, so the buzz ends even when the input manager is gone.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (ClothInputManager* input = _clothInputManager.Get()) {
        input->OnDrag.Unsubscribe(*this);
        input->OnSelected.Unsubscribe(*this);
        input->OnReleased.Unsubscribe(*this);
    }
}

void ClothController::Start() {
    // The target begins at the cloth's own place, so Update holds it still until a press or drag
    // sets another.
    _targetMovementPosition = transform().Position();
    _finalPosition = _targetMovementPosition;
}

void ClothController::SetTarget(const engine::Vector2& point) {
    const engine::Camera* camera = Camera.Get();
    engine::Vector3 p;
    if (!camera || !PointOnWheelPlane(*camera, point, p)) return;
    _targetMovementPosition = engine::Vector3(p.x, p.y, transform().Position().z);
}

void ClothController::OnObjectSelected(const engine::Vector2& point) {
    VibrationManager::ContinuousHaptic(kPressHapticIntensity, kPressHapticSharpness, kPressHapticSeconds,
                                       engine::Ref<engine::Component>(*this), true);
    SetTarget(point);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    _continuousPlaying = true;
    if (engine::GameObject* paint = _paintObject.Get()) paint->SetActive(true);
}

void ClothController::OnObjectDragged(const engine::Vector2& point) {
    SetTarget(point);
}

void ClothController::OnObjectRelease() {
    _continuousPlaying = false;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
}

void ClothController::DeltaVibration() {
    const ClothInputManager* input = _clothInputManager.Get();
    _deltaX = std::min(std::fabs(input ? input->DeltaX : 0.0f), kHapticDeltaCap);
    // Written as a negated test so that NaN also becomes 1. A delta of -12 gives 12 and intensity
    // 0.5 * 12 / 30 = 0.2; a delta of 45 is capped at 30 and gives 0.5.
    if (!(_deltaX > 0.0f)) _deltaX = 1.0f;
    if (_continuousPlaying && _onPainting && GameDataManager::IsVibrateEnabled())
        engine::Haptics::UpdateContinuous(kHapticIntensity * _deltaX / kHapticDeltaCap, kHapticSharpness);
}

void ClothController::Update() {
    DeltaVibration();
    engine::Transform& t = transform();
    // velocity must survive between frames, since SmoothDamp reads and updates it; clearing it
    // each step would make the glide restart from rest. Infinity leaves the speed without a limit.
    _finalPosition = engine::Vector3::SmoothDamp(t.Position(), _targetMovementPosition, velocity,
                                                 SmoothDampTime * 0.5f, engine::Mathf::Infinity,
                                                 engine::Time::DeltaTime());
    t.SetPosition(_finalPosition);
}

void ClothController::FixedUpdate() {
    _onPainting =
        engine::Physics::Raycast(transform().Position(), engine::Vector3::forward, kOverWheelRayLength, LayerMask);
}

}  // namespace game::steerwheelclean
