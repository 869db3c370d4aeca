/*
 * Runs a spin from the random pick to the payout. Spin chooses the slice before anything moves, so
 * the tween only shows the way to it; at its end Stop hands the slice a callback that closes the
 * spin. rotateStarted therefore covers the payout as well as the turn.
 */
#include "meta/wheel/Wheel.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game::wheel {

void Wheel::Activate(std::function<void()> done) {
    InitializeSlices();
    gameObject().SetActive(true);
    engine::Tween::Scale(transform(), engine::Vector3::one, kPopSeconds).SetOnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void Wheel::Deactivate(std::function<void()> done) {
    engine::Tween::Scale(transform(), engine::Vector3::zero, kPopSeconds)
        .SetOnComplete([this, done = std::move(done)] {
            gameObject().SetActive(false);
            if (done) done();
        });
}

void Wheel::InitializeSlices() {
    for (const engine::Ref<Slice>& slice : _slices)
        if (Slice* s = slice.Get()) s->SetSlice(_miniGameType);
}

void Wheel::RotateWheel() {
    if (rotateStarted) return;
    // The upper bound is excluded, so the step is 0 to 5.
    const int step = engine::Random::Range(0, kSliceCount);
    Spin(step, [this] {
        rotateStarted = false;
        OnTurnComplete.Raise();
    });
}

// Does not look at rotateStarted itself: the caller has to refuse a second spin.
void Wheel::Spin(int step, std::function<void()> paid) {
    const int turns = engine::Random::Range(kMinTurns, kMaxTurnsExclusive);
    rotateStarted = true;
    const int index = SliceOfStep(step);
    _selectedSlice = index < static_cast<int>(_slices.size()) ? _slices[static_cast<std::size_t>(index)]
                                                               : engine::Ref<Slice>();
    const float jitter = engine::Random::Range(-kJitterDegrees, kJitterDegrees);
    engine::Transform& turning = _wheelObject ? *_wheelObject.Get() : transform();
    const float from = turning.LocalEulerAngles().z;
    // Held through a Ref, so a tween step that comes after the turning part is gone does nothing.
    engine::Ref<engine::Transform> turned(turning);
    // Step 1 with 2 turns and a jitter of 10 ends at -30 - (10 + 720 + 60) = -820, with slice 5
    // under the pointer.
    engine::Tween::Value(turning.gameObject(), from, StopAngle(step, turns, jitter), kSpinSeconds,
                         [turned](float z) {
                             if (engine::Transform* t = turned.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, z});
                         })
        .SetEase(engine::Ease::OutExpo)
        .SetOnComplete([this, paid = std::move(paid)]() mutable { Stop(std::move(paid)); });
}

void Wheel::Stop(std::function<void()> paid) {
    if (engine::GameObject* particles = _particles.Get()) particles->SetActive(true);
    Slice* slice = _selectedSlice.Get();
    if (!slice) {
        engine::log::Error("Wheel '{}': no slice at the stop (it has {} of {}); nothing is paid",
                           gameObject().Name(), _slices.size(), kSliceCount);
        // Without this call rotateStarted would stay true and RotateWheel would ignore every later
        // request.
        paid();
        return;
    }
    slice->OnSelected(std::move(paid));
}

}  // namespace game::wheel
