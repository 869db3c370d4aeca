#pragma once
// One dish of the sink. While it is enabled (under the faucet) the finger's drags turn it under
// the water; it is clean once its change counter has counted and reads below kCleanBias.
//
// - Press (enabled): remembers the finger's screen position (_firstPos).
// - Drag (enabled), each drag event:
//   1. the spin direction: when the finger is at least as far from the screen's bottom-left
//      corner as at the press (|position| >= |_firstPos|) and the turn is not locked to the left,
//      it locks to the right and WashingSpeed is made non-negative; then, when it is nearer and
//      not locked to the right, it locks to the left and WashingSpeed is made non-positive. So a
//      touch's first drag picks the direction and it holds until the release; the sign carries
//      over to later touches until a drag changes it;
//   2. the dish turns about its own z axis by WashingSpeed x the frame time (degrees; once per
//      drag event, not per frame: a still finger turns nothing);
//   3. an even change count asks for a soft impact (the facade's lock and cooldown limit them);
//   4. the clean test (PaintThreshold, latched): the dirt overlay hides and 0.1 s later the
//      sparkle shows and OnWashed is raised, once.
// - Release (enabled): both spin locks clear.
// The water itself follows the finger in the level manager (WashingDishesLevelManager), not the
// dish.
//
// Editor-set: ChangeCounter, WashingSpeed, CleanParticle, DirtyPlane.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/PaintThreshold.h"

namespace game::washingdishes {

class WashingDishesInputManager;

class DishBehaviour final : public engine::Component {
public:
    static constexpr float kCleanBias = 500.0f;
    static constexpr float kWashedDelaySeconds = 0.1f;

    engine::Event<> OnWashed;

    // Editor-set.
    engine::Ref<engine::ChangeCounter> ChangeCounter;
    float WashingSpeed = 240.0f;
    engine::Ref<engine::GameObject> CleanParticle;
    engine::Ref<engine::GameObject> DirtyPlane;

    // The dish reacts to the finger only while true.
    bool Enable = false;

    void Initialize(WashingDishesInputManager& input);
    void DeActivateControls();

    bool IsWashed() const { return _clean.IsCrossed(); }
    bool RotatingRight() const { return _rotatingRight; }
    bool RotatingLeft() const { return _rotatingLeft; }

private:
    void OnSelected(const engine::Vector2& position);
    void OnDragged(const engine::Vector2& position);
    void OnReleased();
    void HandleRotation();

    engine::Ref<WashingDishesInputManager> _inputManager;
    PaintThreshold _clean;
    engine::Vector2 _firstPos;
    engine::Vector2 _lastPos;
    bool _rotatingRight = false;
    bool _rotatingLeft = false;
};

}  // namespace game::washingdishes
