#pragma once
// A six-slice wheel of fortune (the free-spin SoftWheel and the rewarded RewardedWheel derive
// from it): a touch on its collider asks for a spin (OnTurnClicked), and RotateWheel() turns it
// to a random slice, which pays (Slice::OnSelected) before OnTurnComplete is raised.
//
// Spin geometry: a spin has a step t from 0 to 5 and stops on slice (6 - t) mod 6 of Slices
// (t = 0: slice 0, t = 1: slice 5, ..., t = 5: slice 1). The turning part goes to the z angle
// -30 - (r + 360 a + 60 t) degrees, a whole extra turns (2 to 4) and r a jitter inside the slice
// (-22.5 to 22.5); the layout puts slice (6 - t) mod 6 under the pointer at -30 - 60 t.
// The turn is a 3-s tween of the z angle itself, from the current angle (read in [0, 360)) with
// the exponential ease-out, so the wheel makes every one of its turns.
//
// Free spin (RotateWheel): ignored while a spin runs; t = Range(0, 6), a = Range(2, 5), r in
// [-22.5, 22.5]. When the turn ends the particle object (if set) is shown and the slice pays;
// when it has paid, rotateStarted is cleared and OnTurnComplete raised.
//
// Activate(done): the slices are set up for the wheel's kind, the object shown and grown to
// scale 1 in 0.5 s, then `done`. Deactivate(done): shrunk to 0 in 0.5 s, hidden, then `done`.
//
// Design choices:
// - Only a touch-down asks for a spin (TouchDownInput): drags over the wheel do nothing, so a
//   finger moved over it asks once, not on every frame.
// - The wheel expects six slices. A slice missing at the stop is logged and the spin completes
//   without a reward, so the level still moves on.
//
// Editor-set fields (scene builder code): SetWheelObject, SetSlices, SetParticles,
// SetMiniGameType, isDefaultWheel (set by the level on the default rewarded wheel).

#include <functional>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "meta/wheel/TouchDownInput.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "meta/wheel/Slice.h"

namespace game::wheel {

class Wheel : public TouchDownInput {
public:
    static constexpr int kSliceCount = 6;
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kJitterDegrees = 22.5f;
    static constexpr int kMinTurns = 2;
    static constexpr int kMaxTurnsExclusive = 5;

    engine::Event<> OnTurnComplete;

    bool rotateStarted = false;
    bool isDefaultWheel = false;

    // The slice a step stops on, and the step that stops on a slice.
    static int SliceOfStep(int step) { return ((kSliceCount - step) % kSliceCount + kSliceCount) % kSliceCount; }
    static int StepOfSlice(int slice) { return SliceOfStep(slice); }
    // The z angle a spin of `step` with `turns` extra turns and `jitter` degrees ends at.
    static float StopAngle(int step, int turns, float jitter) {
        return -30.0f - (jitter + 360.0f * static_cast<float>(turns) + 60.0f * static_cast<float>(step));
    }

    void SetWheelObject(engine::Transform& turning) { _wheelObject = engine::Ref<engine::Transform>(turning); }
    void SetSlices(std::vector<engine::Ref<Slice>> slices) { _slices = std::move(slices); }
    void SetParticles(engine::GameObject& particles) { _particles = engine::Ref<engine::GameObject>(particles); }
    void SetMiniGameType(MiniGameTypes kind) { _miniGameType = kind; }

    void Activate(std::function<void()> done);
    void Deactivate(std::function<void()> done);
    void InitializeSlices();
    void CallRotateComplete() { OnTurnComplete.Raise(); }
    virtual void RotateWheel();

    const std::vector<engine::Ref<Slice>>& Slices() const { return _slices; }
    const engine::Ref<Slice>& SelectedSlice() const { return _selectedSlice; }
    const engine::Ref<engine::Transform>& WheelObject() const { return _wheelObject; }
    const engine::Ref<engine::GameObject>& ParticlesObject() const { return _particles; }
    MiniGameTypes MiniGameType() const { return _miniGameType; }

protected:
    // Turns the wheel to stop on SliceOfStep(step); `paid` runs once that slice has paid.
    void Spin(int step, std::function<void()> paid);

private:
    void Stop(std::function<void()> paid);

    engine::Ref<engine::Transform> _wheelObject;
    std::vector<engine::Ref<Slice>> _slices;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<Slice> _selectedSlice;
    MiniGameTypes _miniGameType = MiniGameTypes::DeepCleaning;
};

}  // namespace game::wheel
