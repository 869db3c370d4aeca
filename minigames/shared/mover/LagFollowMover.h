#pragma once
// The lag-follow tool mover: the player drags anywhere over the play area and a hand-held tool
// glides after the finger, a little behind it. One parameterised component serves every tool of
// this family; LagFollowSettings holds the per-tool constants and the named configurations.
//
// Target step (Move, on every drag of the relay's routed finger):
//   p = target's world position; p.x += delta.x * step; p.z += delta.y * step (the screen's
//   vertical drag moves along z; p.y is kept, or set to 0 with ZeroTargetHeight); p.x is clamped
//   to [xMin, xMax] and p.z to [yMin, yMax] (the clamp acts on the position, so dragging back
//   leaves a bound at once); _charModelPos = p; p is written back as the target's world
//   position. (The target's parent normally sits at the world's identity, where this is the same
//   as writing p as the local position; under a moved parent it keeps the target from jumping.)
// Follow step (MoveTargetWithLerp, once per frame):
//   T = 1 - 0.5^(dt' * k), k = ControlLerpSensitivity, dt' = the frame's scaled time step, or a
//   fixed 0.01 with FixedSmoothingStep (so T is the same at every frame rate). A larger k gives a
//   longer smoothing time, a lazier tool (k 5: about 0.056 s at 60 fps, 0.109 s at 30 fps).
//   The model's world position then takes one critically damped step toward the target's world
//   position with smoothing time T, the carried velocity `vel`, the frame's dt and no speed limit
//   (engine::Vector3::SmoothDamp with infinite speed); a step that would pass the target stops on
//   it with zero velocity. In the Blended mode the model instead moves to
//   Lerp(model, target, T): the same expression read as the share of the gap closed this frame
//   (k 5 at 60 fps closes about 5.6 %), which never passes the target and carries no velocity.
// Yaw (YawThreshold set), right after the follow step: when the model's world x > threshold, the
//   tool body's local rotation becomes Euler(0, x / 2.75 * 45 - 135, 0) degrees (-135 at x 0,
//   -90 at x 2.75); at or below it the body keeps its last rotation.
// Drag-speed haptics (DragHapticIntensity set), each frame before the follow step:
//   _deltaX = min(|relay DeltaX|, 40), 1 when that is not above 0; while _continuousPlaying (set by
//   the press, cleared by the release) the running continuous haptic is updated to (intensity,
//   _deltaX / 40). The update goes to the haptics library directly; it is skipped while the player
//   has switched vibration off, and does nothing when no continuous haptic runs.
//
// Frame order in Update: nothing before subscription (nor while GatedByEnabled and !_enabled);
// else drag-speed haptics -> BeforeFollow() -> follow -> yaw -> AfterFollow().
//
// Lifecycle
// - Subscription: at Start (or at OnInitialize(input) with SubscribeOnStart false) the mover
//   subscribes Move, OnObjectSelected and OnObjectRelease to the relay's OnDrag, OnSelected and
//   OnReleased, puts the target at the model's world position, sets _enabled and calls
//   OnSubscribed(). Subscribing twice does nothing.
// - Dispose() drops the three subscriptions for good (nothing re-subscribes a disposed mover);
//   the per-frame follow goes on and settles the model on the last target.
// - Missing scene references (relay, target or model) are logged once at subscription; the
//   mover then does not subscribe (no finger control).
//
// Hooks for the tool that builds on the mover (all default to nothing):
//   OnToolPressed / OnToolReleased   the tool's press and release effects (suction trigger on,
//                                    painting object, haptics), after the shared state is set;
//   OnSubscribed                     right after subscription (e.g. Animate(true));
//   OnDragEvent(event)               before the target step of each drag;
//   BeforeFollow / AfterFollow       around the per-frame follow step;
//   OnDisposed                       at the end of Dispose().
//
// Editor-set (builder code): SetInputManager, SetTarget, CharacterModel, SetToolBody,
// ControlLerpSensitivity, SetStepSize, SetBounds, or Configure(settings) for all constants.

#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/mover/LagFollowSettings.h"
#include "minigames/shared/mover/RelayInput.h"

namespace engine {
class Animator;
}

namespace game {

class LagFollowMover : public engine::Component {
public:
    static constexpr float kYawSpan = 2.75f;
    static constexpr float kFixedSmoothingDelta = 0.01f;
    static constexpr float kHapticDeltaCap = 40.0f;

    // The tool body's yaw in degrees at the model's world x (above the yaw threshold).
    static constexpr float YawAt(float x) { return x / kYawSpan * 45.0f - 135.0f; }

    LagFollowMover() = default;
    explicit LagFollowMover(const LagFollowSettings& settings) { Configure(settings); }

    // Editor-set.
    engine::Ref<engine::GameObject> CharacterModel;
    float ControlLerpSensitivity = 5.0f;
    void SetInputManager(const engine::Ref<RelayInput>& input) { _inputManager = input; }
    void SetTarget(const engine::Ref<engine::Transform>& target) { _targetPosWithoutLerp = target; }
    void SetToolBody(const engine::Ref<engine::GameObject>& body) { _toolBody = body; }
    void SetStepSize(float step) { _settings.StepSize = step; }
    void SetBounds(float xMin, float xMax, float yMin, float yMax);
    // All constants at once (k, step, bounds, modes).
    void Configure(const LagFollowSettings& settings);

    // Hands the relay over and subscribes (the tools that do not subscribe at Start).
    void OnInitialize(const engine::Ref<RelayInput>& input);

    // The relay's handlers (public: they are the mover's interface).
    void Move(const PointerEvent& eventData);
    void MoveTargetWithLerp();
    void OnObjectSelected();
    void OnObjectRelease();
    void Dispose();
    // Animator trigger "Open" when opening, else "Close" (the animator on this object).
    void Animate(bool isOpening);

    // The constants in use, with the step and bounds as last set; k is ControlLerpSensitivity.
    const LagFollowSettings& Settings() const { return _settings; }
    const engine::Ref<RelayInput>& InputManager() const { return _inputManager; }
    const engine::Ref<engine::Transform>& Target() const { return _targetPosWithoutLerp; }
    const engine::Ref<engine::GameObject>& ToolBody() const { return _toolBody; }
    float StepSize() const { return _settings.StepSize; }
    const engine::Vector3& CharModelPos() const { return _charModelPos; }
    const engine::Vector3& Velocity() const { return vel; }
    const engine::Vector3& CurrentEulerAngles() const { return currentEulerAngles; }
    bool IsSubscribed() const { return _subscribed; }
    bool IsDisposed() const { return _disposed; }
    bool IsEnabled() const { return _enabled; }
    bool IsContinuousPlaying() const { return _continuousPlaying; }
    float HapticDeltaX() const { return _deltaX; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void OnToolPressed() {}
    virtual void OnToolReleased() {}
    virtual void OnSubscribed() {}
    virtual void OnDragEvent(const PointerEvent&) {}
    virtual void BeforeFollow() {}
    virtual void AfterFollow() {}
    virtual void OnDisposed() {}

    bool _enabled = false;
    bool _continuousPlaying = false;

private:
    void Subscribe();
    void UpdateDragHaptics();
    void ApplyYaw();

    LagFollowSettings _settings;
    engine::Ref<RelayInput> _inputManager;
    engine::Ref<engine::Transform> _targetPosWithoutLerp;
    engine::Ref<engine::GameObject> _toolBody;
    engine::Ref<engine::Animator> _animator;
    engine::Vector3 _charModelPos{};
    engine::Vector3 vel{};
    engine::Vector3 currentEulerAngles{};
    float _deltaX = 0.0f;
    bool _subscribed = false;
    bool _disposed = false;
    engine::Subscription _dragSubscription;
    engine::Subscription _selectedSubscription;
    engine::Subscription _releasedSubscription;
};

}  // namespace game
