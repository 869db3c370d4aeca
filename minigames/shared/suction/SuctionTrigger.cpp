/*
 * Turns a contact with a loose item into a counted catch. Both trigger callbacks filter by layer
 * and lead to Catch, which takes the item out of physics and starts its tweens. The end of the
 * inward tween calls Arrive, which reports the item and sends it on to the end point.
 */
#include "minigames/shared/suction/SuctionTrigger.h"

#include <array>

#include "core/haptics/HapticFeedbackTypes.h"
#include "core/haptics/VibrationManager.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

// The random pick in Catch draws from 0 to 3, so a change in this list's length needs the same
// change there.
constexpr std::array<HapticFeedbackTypes, 4> kImpacts{
    HapticFeedbackTypes::LightImpact, HapticFeedbackTypes::MediumImpact, HapticFeedbackTypes::HeavyImpact,
    HapticFeedbackTypes::RigidImpact};

}  // namespace

void SuctionTrigger::Awake() {
    _collider = gameObject().GetComponent<engine::Collider>();
}

void SuctionTrigger::Start() {
    if (!_collider) _collider = gameObject().GetComponent<engine::Collider>();
    if (!_collider)
        engine::log::Error("SuctionTrigger on '{}': no collider on its object", gameObject().Name());
}

void SuctionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Layer() != kLooseItemLayer) return;
    Catch(other);
}

void SuctionTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().Layer() != kLooseItemLayer) return;
    engine::log::Info("SuctionTrigger on '{}': '{}' left the volume uncaught; catching it now",
                      gameObject().Name(), other.gameObject().Name());
    Catch(other);
}

void SuctionTrigger::Catch(engine::Collider& item) {
    engine::Transform* mouth = MagnetPointStart.Get();
    // Tested before anything is changed, so an item that cannot be caught keeps its layer, parent
    // and physics.
    if (!mouth || !MagnetPointEnd) {
        engine::log::Error("SuctionTrigger on '{}': magnet points missing; '{}' is not caught",
                           gameObject().Name(), item.gameObject().Name());
        return;
    }
    engine::GameObject& object = item.gameObject();
    object.SetLayer(kCaughtItemLayer);

    VibrationManager::Vibrate(HapticFeedbackTypes::Failure);
    VibrationManager::Vibrate(kImpacts[static_cast<std::size_t>(engine::Random::Range(0, 4))]);

    engine::Transform& transform = object.transform();
    // As a child of the mouth the item follows the moving tool, and the tween's target of local
    // zero stays at the mouth.
    transform.SetParent(mouth, true);
    if (engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);

    engine::Vector3 axis = engine::Random::InsideUnitSphere();
    // A zero vector has no direction to turn about.
    if (axis.SqrMagnitude() < 1e-12f) axis = engine::Vector3::up;
    const float degrees = static_cast<float>(engine::Random::Range(0, 360));

    // The completion runs 0.1 s later, when the trigger or the item may be gone; the references
    // let it check both, where raw pointers could dangle.
    engine::Ref<SuctionTrigger> self(this);
    engine::Ref<engine::Transform> itemRef(transform);
    engine::Tween::MoveLocal(transform, engine::Vector3::zero, kInwardSeconds)
        .SetEase(engine::Ease::Linear)
        .SetOnComplete([self, itemRef] {
            if (self && itemRef) self->Arrive(*itemRef);
        });
    engine::Tween::RotateAround(transform, axis, degrees, kSpinSeconds);
    // Still running when the item arrives: the inward move ends at 0.1 s, the move to the end
    // point at about 0.25 s and the shrinking at 0.4 s.
    engine::Tween::Scale(transform, engine::Vector3::zero, kShrinkSeconds).SetEase(engine::Ease::Linear);
}

void SuctionTrigger::Arrive(engine::Transform& item) {
    // Reported before the end point is looked up, so the item counts even if that point has gone.
    ReportArrival();
    // The world position is read once, so this move does not follow the tool if it travels on
    // during the 0.15 s.
    if (engine::Transform* end = MagnetPointEnd.Get())
        engine::Tween::Move(item, end->Position(), kToEndSeconds);
}

}  // namespace game
