/*
 * Turns pointer events into broom movement, particle bursts and haptics. The input handler must be
 * set before Initialize, which connects the three events; from then on each event drives the lean
 * step inherited from LeanMover. The leaf flag, set from outside, and the vibration wait decide
 * what a drag feels like.
 */
#include "minigames/collectgarbage/CollectLeavesBroomMover.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/collectgarbage/Magnets.h"

namespace game::collectgarbage {

namespace {

engine::Vector3 ScreenPoint(const PointerEventPtr& e) {
    return engine::Vector3(e->position.x, e->position.y, 0.0f);
}

}  // namespace

// Repeated calls do nothing until Dispose has run. Without a handler the flag stays false, so a
// later call can still connect.
void CollectLeavesBroomMover::Initialize() {
    if (_subscribed) return;
    DragInputHandler* input = _collectHairsInputManager.Get();
    if (!input) {
        engine::log::Error("CollectLeavesBroomMover: no drag input; the broom does not move");
        return;
    }
    _down = input->PointerDownInput.Subscribe([this](const PointerEventPtr& e) { OnObjectSelected(e); });
    _drag = input->DragInput.Subscribe([this](const PointerEventPtr& e) { OnObjectDragged(e); });
    _up = input->PointerUpInput.Subscribe([this](const PointerEventPtr& e) { OnObjectReleased(e); });
    _subscribed = true;
}

// Cuts the input only; the leaf flag and a running vibration wait are kept.
void CollectLeavesBroomMover::Dispose() {
    _down.Reset();
    _drag.Reset();
    _up.Reset();
    _subscribed = false;
}

void CollectLeavesBroomMover::OnObjectSelected(const PointerEventPtr& eventData) {
    // This vibration starts no wait, so the first drag event can vibrate again at once.
    VibrationManager::Vibrate();
    if (eventData) Move(ScreenPoint(eventData));
    if (CollectLeavesBaseMagnet* magnet = _baseMagnet.Get()) magnet->Enable = true;
}

void CollectLeavesBroomMover::OnObjectDragged(const PointerEventPtr& eventData) {
    if (_playHairParticle) {
        Emit(2, kLeafBits);
        if (!_vibrating) {
            VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
            StartVibrateWait();
        }
    } else if (!_vibrating) {
        VibrationManager::Vibrate();
        StartVibrateWait();
    }
    Emit(0, kDustPuffs);
    Emit(1, kDustPuffs);
    if (eventData) Move(ScreenPoint(eventData));
}

void CollectLeavesBroomMover::OnObjectReleased(const PointerEventPtr&) {
    ReleaseCenter();
}

void CollectLeavesBroomMover::StartVibrateWait() {
    _vibrating = true;
    _vibrateWaitTween = TweenWrapper(
        engine::Tween::DelayedCall(gameObject(), kVibrateWaitSeconds, [this] { _vibrating = false; }),
        gameObject());
}

// The index is not checked and must be 0 to 2; an empty reference is skipped.
void CollectLeavesBroomMover::Emit(std::size_t system, int count) {
    if (engine::ParticleSystem* particles = _particles[system].Get()) particles->Emit(count);
}

}  // namespace game::collectgarbage
