/*
 * Drives a balloon by one move tween at a time. StartFloating fixes the target picker and FloatOn
 * chains the legs; both FloatToPosition overloads go through StartLeg, which cancels the old leg
 * and times the new one, and Hold, which keeps it. That held tween is the shared state: its
 * presence means floating, and cancelling it ends the chain.
 */
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

namespace game {

using Edges = Floating3DItemOverlayUIElement::Edges;

// Parity of the thousandths digit gives a, that of the hundredths digit b. For r = 0.5375 they
// come from 537 and 53, both odd, so the pick is Left, or Top if Left was last. A last edge of
// None matches no case, so the first pick stands.
Edges Floating3DItemOverlayUIElement::PickEdge(float r, Edges last) {
    const int a = static_cast<int>(r * 1000.0f) % 2;
    const int b = static_cast<int>(r * 100.0f) % 2;
    if (b == 0 && a == 0) return last == Edges::Bottom ? Edges::Right : Edges::Bottom;
    if (b == 0) return last == Edges::Top ? Edges::Left : Edges::Top;
    if (a == 0) return last == Edges::Right ? Edges::Bottom : Edges::Right;
    return last == Edges::Left ? Edges::Top : Edges::Left;
}

void Floating3DItemOverlayUIElement::SetSpeed(float speed) {
    // The negated test also catches NaN, which a plain speed < kMinSpeed would let through.
    if (!(speed >= kMinSpeed)) {
        engine::log::Warn("Floating3DItemOverlayUIElement: speed {} is too low; {} is used", speed,
                          kMinSpeed);
        speed = kMinSpeed;
    }
    _speed = speed;
}

void Floating3DItemOverlayUIElement::StartFloating() {
    gameObject().SetActive(true);
    StopFloating();
    // Latched for the whole chain, so a later SetOnlyBounceFromEdges takes effect only at the next
    // StartFloating.
    _pickEdges = _onlyBounceFromEdges;
    FloatOn();
}

void Floating3DItemOverlayUIElement::FloatOn() {
    FloatToRandomPosition([this] { FloatOn(); });
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
    // Without this check a disabled balloon would be switched on again, since StartFloating
    // activates the object.
    if (!_tweenWrapper.HasActiveTween()) return;
    StartFloating();
}

void Floating3DItemOverlayUIElement::StopFloating() {
    // False skips the completion, which in a chain would start the next leg through FloatOn.
    _tweenWrapper.Cancel(false);
}

void Floating3DItemOverlayUIElement::Disable() {
    StopFloating();
    gameObject().SetActive(false);
}

engine::TweenHandle Floating3DItemOverlayUIElement::StartLeg(engine::Vector3 target,
                                                             std::optional<float> customSpeed) {
    StopFloating();  // one leg at a time: two move tweens must never drive the balloon together
    float speed = customSpeed.value_or(_speed);
    // A custom speed has not passed through SetSpeed, so the floor is applied here too. A distance
    // of 300 at speed 60 gives a 5 s leg.
    if (!(speed >= kMinSpeed)) speed = kMinSpeed;
    engine::Transform& t = transform();
    const float duration = engine::Vector3::Distance(t.Position(), target) / speed;
    return engine::Tween::Move(t, target, duration).SetIgnoreTimeScale(true);
}

void Floating3DItemOverlayUIElement::Hold(engine::TweenHandle leg, std::function<void()> onComplete) {
    if (onComplete) leg.SetOnComplete(std::move(onComplete));
    _tweenWrapper = engine::TweenWrapper(leg, gameObject());
}

void Floating3DItemOverlayUIElement::FloatToPosition(engine::Vector3 target,
                                                     const engine::AnimationCurve& curve,
                                                     std::optional<float> customSpeed,
                                                     std::function<void()> onComplete) {
    engine::TweenHandle leg = StartLeg(target, customSpeed);
    leg.SetEase(curve);
    Hold(leg, std::move(onComplete));
}

void Floating3DItemOverlayUIElement::FloatToPosition(engine::Vector3 target, engine::Ease ease,
                                                     std::optional<float> customSpeed,
                                                     std::function<void()> onComplete) {
    engine::TweenHandle leg = StartLeg(target, customSpeed);
    leg.SetEase(ease);
    Hold(leg, std::move(onComplete));
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(std::function<void()> onComplete) {
    const engine::Vector3 target =
        _pickEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle();
    const bool edges = _pickEdges;
    engine::Ref<Floating3DItemOverlayUIElement> self(*this);
    FloatToPosition(target, _movementCurve, std::nullopt, [self, edges, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // Runs after the next leg has started, so an OnHitToBorder that stops the balloon cancels
        // that new leg and ends the chain. The reference is tested in case the balloon is gone
        // after the callback.
        if (edges && self) self->OnHitToBorder();
    });
}

engine::Vector3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle() const {
    const engine::Vector3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const engine::Vector3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    // No collider margin is taken off here, so a balloon's rim may cross the area's border.
    const float x = engine::Random::Range(std::min(tl.x, br.x), std::max(tl.x, br.x));
    const float y = engine::Random::Range(std::min(br.y, tl.y), std::max(br.y, tl.y));
    return {x, y, tl.z};
}

engine::Vector3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle() {
    const engine::Vector3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const engine::Vector3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    const float h = _collider ? _collider->WorldBounds().size().x * 0.5f : 0.0f;
    const auto between = [](float lo, float hi) {
        return engine::Random::Range(std::min(lo, hi), std::max(lo, hi));
    };
    const Edges edge = PickEdge(engine::Random::Value(), _lastContactEdge);
    // Stored when the target is picked, so during an edge leg LastContactEdge() names the edge
    // being flown to.
    _lastContactEdge = edge;
    switch (edge) {
        case Edges::Left:
            // With corners (-270, 480) and (270, -480) and h = 58, Left gives x = -212 and y
            // between -422 and 422.
            return {tl.x + h, between(tl.y - h, br.y + h), br.z};
        case Edges::Right:
            return {br.x - h, between(tl.y - h, br.y + h), br.z};
        case Edges::Top:
            return {between(tl.x + h, br.x - h), tl.y - h, br.z};
        default:
            return {between(tl.x + h, br.x - h), br.y + h, br.z};
    }
}

void Floating3DItemOverlayUIElement::OnPointerDown(const engine::PointerEventPtr&) {
    OnTappedOnTheItem();
}

}  // namespace game
