/*
 * Turns finger movement into animator speed and animation events into stroke notifications. Each
 * accepted drag restarts a short tween that ends at speed 0, so the pump runs only as long as
 * drags keep coming. Initialize must run before PlayAnimInit, which needs the animator it looks
 * up.
 */
#include "minigames/pumpthesink/Plunger.h"

#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "core/util/LTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game::pumpthesink {

void Plunger::Initialize() {
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    _animatorEventHandler =
        engine::Ref<AnimEventTriggerDetector>(gameObject().GetComponent<AnimEventTriggerDetector>());
    if (_subscribed) return;
    AnimEventTriggerDetector* relay = _animatorEventHandler.Get();
    if (!relay || !_animator) {
        engine::log::Error("Plunger '{}' has no animator or no animation-event relay: it never pumps",
                           gameObject().Name());
        return;
    }
    // Set only once both components are found, so an Initialize that failed can subscribe on a
    // later call.
    _subscribed = true;
    relay->AnimEventOccuredNonParam.Subscribe(*this, [this] { _started = true; });
    relay->AnimEventOccured.Subscribe(*this, [this](const std::string& key) {
        if (key == kStrokeEvent) ReachedEnd.Raise();
    });
}

void Plunger::PlayAnimInit() {
    _started = false;
    gameObject().SetActive(true);
    if (engine::Animator* animator = _animator.Get()) animator->Play(kInState);
}

void Plunger::OnDragged(const PointerEventPtr&) {
    if (!_started) return;
    StopSpeedTween();
    // Has to follow the stop, whose completion callback would otherwise put the speed back to 0.
    SetSpeed(1.0f);
    _tween = LTweenExtension::GetWrapped(
        engine::Tween::Value(gameObject(), 0.3f, 1.0f, kSpeedTweenSeconds, [this](float v) { SetSpeed(v); })
            .SetOnComplete([this] { SetSpeed(0.0f); }),
        gameObject());
}

void Plunger::OnReleased(const PointerEventPtr&) {
    if (_started && _tween.HasActiveTween()) StopSpeedTween();
}

void Plunger::SetSpeed(float speed) {
    if (speed == _speed) return;
    _speed = speed;
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(kSpeedParameter, speed);
}

void Plunger::Finish() {
    StopSpeedTween();
    // With the mark cleared, late drags can no longer raise the speed during the exit.
    _started = false;
    if (engine::Animator* animator = _animator.Get()) animator->Play(kOutState);
}

void Plunger::StopSpeedTween() {
    TweenWrapper running = _tween;
    // The member is emptied first, so the completion callback run by the cancel already finds no
    // tween stored here.
    _tween = {};
    running.Cancel(true);
}

}  // namespace game::pumpthesink
