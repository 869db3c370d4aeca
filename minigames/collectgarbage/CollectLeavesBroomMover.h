#pragma once
// The broom of the leaf-sweeping game: a lean mover (LeanMover.h; cap 1500, damping forced to
// 10, pitch 0, the yaw rule) fed by a DragInputHandler. Its lean step runs on the touch and on
// every drag event, with that event's position (a finger held still sends no drag, so it stops
// pushing).
//
// - Initialize(): subscribes to the handler's PointerDownInput, DragInput, PointerUpInput.
//   Dispose() drops the three.
// - Touch down: the default vibration; the lean step; the base magnet starts pulling
//   (Enable), and stays on.
// - Drag: when the leaf-particle flag is set, 20 leaf bits from the third particle system and,
//   unless a vibration is waiting out its 0.5 s, the medium-impact haptic; otherwise, unless one is
//   waiting, the default vibration. Each vibration starts a 0.5-s delayed call on the broom's
//   object that ends the wait, so the broom vibrates at most once per 0.5 s. Then 5 dust puffs from
//   each of the first two systems, and the lean step.
// - Release: the offset is forgotten.
// - PlayHairParticle(b) sets the leaf-particle flag; the broom's magnet sets it once the broom
//   carries a leaf, and nothing clears it.
//
// Editor-set: SetInputManager, SetParticles, SetBaseMagnet, the lean mover's body and camera.

#include <array>

#include "core/input/DragInputHandler.h"
#include "core/input/PointerEvent.h"
#include "core/util/TweenWrapper.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/mover/LeanMover.h"

namespace game::collectgarbage {

class CollectLeavesBaseMagnet;

class CollectLeavesBroomMover final : public LeanMover {
public:
    static constexpr float kMaxVelocity = 1500.0f;
    static constexpr float kDampening = 10.0f;
    static constexpr float kVibrateWaitSeconds = 0.5f;
    static constexpr int kLeafBits = 20;
    static constexpr int kDustPuffs = 5;

    CollectLeavesBroomMover() : LeanMover(LeanRule{kMaxVelocity, kDampening, 0.0f}) {}

    void SetInputManager(const engine::Ref<DragInputHandler>& input) { _collectHairsInputManager = input; }
    void SetParticles(const std::array<engine::Ref<engine::ParticleSystem>, 3>& systems) {
        _particles = systems;
    }
    void SetBaseMagnet(const engine::Ref<CollectLeavesBaseMagnet>& magnet) { _baseMagnet = magnet; }

    void Initialize();
    void Dispose();
    void PlayHairParticle(bool b) { _playHairParticle = b; }

    bool IsSubscribed() const { return _subscribed; }
    bool PlaysHairParticle() const { return _playHairParticle; }
    bool IsVibrating() const { return _vibrating; }

private:
    void OnObjectSelected(const PointerEventPtr& eventData);
    void OnObjectDragged(const PointerEventPtr& eventData);
    void OnObjectReleased(const PointerEventPtr& eventData);
    void StartVibrateWait();
    void Emit(std::size_t system, int count);

    engine::Ref<DragInputHandler> _collectHairsInputManager;
    std::array<engine::Ref<engine::ParticleSystem>, 3> _particles;
    engine::Ref<CollectLeavesBaseMagnet> _baseMagnet;
    bool _playHairParticle = false;
    bool _vibrating = false;
    bool _subscribed = false;
    TweenWrapper _vibrateWaitTween;
    engine::Subscription _down, _drag, _up;
};

}  // namespace game::collectgarbage
