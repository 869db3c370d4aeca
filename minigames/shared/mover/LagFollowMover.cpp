/*
 * Moves a tool in two stages that meet in a target transform: drag events shift and clamp the
 * target at once, and the frame update lets the model trail after it. Subscribing links the relay
 * to the first stage and opens the second. Disposal cuts the input but leaves the frame update
 * running, so the model still arrives where the last drag put the target.
 */
#include "minigames/shared/mover/LagFollowMover.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace game {

void LagFollowMover::SetBounds(float xMin, float xMax, float yMin, float yMax) {
    _settings.XMin = xMin;
    _settings.XMax = xMax;
    _settings.YMin = yMin;
    _settings.YMax = yMax;
}

void LagFollowMover::Configure(const LagFollowSettings& settings) {
    _settings = settings;
    // The follow step reads the public field, not the copy in _settings, so the lag constant has
    // to be carried over here.
    ControlLerpSensitivity = settings.ControlLerpSensitivity;
}

void LagFollowMover::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
}

void LagFollowMover::Start() {
    if (_settings.SubscribeOnStart) Subscribe();
}

void LagFollowMover::OnInitialize(const engine::Ref<RelayInput>& input) {
    _inputManager = input;
    Subscribe();
}

void LagFollowMover::Subscribe() {
    // Start and OnInitialize can both lead here; the guard keeps a second call from replacing the
    // live subscriptions and moving the target back to the model.
    if (_subscribed || _disposed) return;
    RelayInput* input = _inputManager.Get();
    engine::Transform* target = _targetPosWithoutLerp.Get();
    engine::GameObject* model = CharacterModel.Get();
    if (!input || !target || !model) {
        engine::log::Error("LagFollowMover on '{}': missing {}; the tool does not move", gameObject().Name(),
                           !input ? "relay input" : (!target ? "target" : "character model"));
        return;
    }
    _dragSubscription = input->OnDrag.Subscribe([this](const PointerEventPtr& e) {
        if (e) Move(*e);
    });
    _selectedSubscription =
        input->OnSelected.Subscribe([this](const PointerEventPtr&) { OnObjectSelected(); });
    _releasedSubscription =
        input->OnReleased.Subscribe([this](const PointerEventPtr&) { OnObjectRelease(); });
    _subscribed = true;
    // Starting the target on the model leaves no gap to close, so the tool stays put until the
    // first drag.
    target->SetPosition(model->transform().Position());
    _enabled = true;
    OnSubscribed();
}

void LagFollowMover::Dispose() {
    _dragSubscription.Reset();
    _selectedSubscription.Reset();
    _releasedSubscription.Reset();
    _subscribed = false;
    // This flag blocks any later subscription and also lets Update pass its first check now that
    // _subscribed is false.
    _disposed = true;
    OnDisposed();
}

void LagFollowMover::Move(const PointerEvent& eventData) {
    engine::Transform* target = _targetPosWithoutLerp.Get();
    if (!target) return;
    OnDragEvent(eventData);
    engine::Vector3 p = target->Position();
    // With step 0.05, a drag of 10 pixels adds 0.5: from x 0.8 the sum is 1.3, which the default
    // bound cuts to 1.
    p.x += eventData.delta.x * _settings.StepSize;
    p.z += eventData.delta.y * _settings.StepSize;
    if (_settings.ZeroTargetHeight) p.y = 0.0f;
    p.x = engine::Mathf::Clamp(p.x, _settings.XMin, _settings.XMax);
    p.z = engine::Mathf::Clamp(p.z, _settings.YMin, _settings.YMax);
    _charModelPos = p;
    // Local writes go through the parent, so the world position lands where it was computed.
    target->SetPosition(p);
}

void LagFollowMover::MoveTargetWithLerp() {
    engine::Transform* target = _targetPosWithoutLerp.Get();
    engine::GameObject* model = CharacterModel.Get();
    if (!target || !model) return;
    const float dt = engine::Time::DeltaTime();
    // Only the smoothing time uses the fixed step; the damped move below still advances by the
    // real frame time. With k 5 the fixed step gives 1 - 0.5^0.05, about 0.034.
    const float step = _settings.FixedSmoothingStep ? kFixedSmoothingDelta : dt;
    const float smoothTime = LagSmoothingTime(ControlLerpSensitivity, step);
    engine::Transform& body = model->transform();
    if (_settings.Follow == FollowMode::Blended) {
        body.SetPosition(engine::Vector3::Lerp(body.Position(), target->Position(), smoothTime));
        return;
    }
    // vel must persist between frames, since SmoothDamp reads and updates it; resetting it would
    // make the tool lose its momentum.
    body.SetPosition(engine::Vector3::SmoothDamp(body.Position(), target->Position(), vel, smoothTime,
                                                 engine::Mathf::Infinity, dt));
}

void LagFollowMover::ApplyYaw() {
    engine::GameObject* model = CharacterModel.Get();
    engine::GameObject* toolBody = _toolBody.Get();
    if (!model || !toolBody) return;
    const float x = model->transform().Position().x;
    // Update calls this only when the threshold is set, which makes the dereference valid.
    // Returning early keeps the last yaw.
    if (!(x > *_settings.YawThreshold)) return;
    currentEulerAngles = engine::Vector3(0.0f, YawAt(x), 0.0f);
    toolBody->transform().SetLocalRotation(engine::Quaternion::Euler(currentEulerAngles));
}

void LagFollowMover::UpdateDragHaptics() {
    const RelayInput* input = _inputManager.Get();
    // The sign is dropped, so both directions feel alike: a DeltaX of -60 becomes 40 and yields 1,
    // while 0 is raised to 1 and yields 0.025.
    _deltaX = std::min(std::fabs(input ? input->DeltaX : 0.0f), kHapticDeltaCap);
    if (!(_deltaX > 0.0f)) _deltaX = 1.0f;
    // Straight to the haptics library; it does nothing while no continuous haptic runs.
    if (_continuousPlaying && GameDataManager::IsVibrateEnabled())
        engine::Haptics::UpdateContinuous(*_settings.DragHapticIntensity, _deltaX / kHapticDeltaCap);
}

void LagFollowMover::Update() {
    if (!_subscribed && !_disposed) return;  // inert until it has subscribed
    if (_settings.GatedByEnabled && !_enabled) return;
    if (_settings.DragHapticIntensity) UpdateDragHaptics();
    BeforeFollow();
    MoveTargetWithLerp();
    // The yaw is computed from the model's x, so it has to come after the follow step or it would
    // lag one frame behind.
    if (_settings.YawThreshold) ApplyYaw();
    AfterFollow();
}

void LagFollowMover::OnObjectSelected() {
    // Set before the hook so that a derived tool already sees the new state, as on release.
    _continuousPlaying = true;
    OnToolPressed();
}

void LagFollowMover::OnObjectRelease() {
    _continuousPlaying = false;
    OnToolReleased();
}

void LagFollowMover::Animate(bool isOpening) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(isOpening ? "Open" : "Close");
}

}  // namespace game
