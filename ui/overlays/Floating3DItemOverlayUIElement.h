#pragma once
// Base of the 3D reward balloons that float over a level, each owned by its floating overlay (the
// key balloon, the primary and the secondary prize balloon). A balloon drifts inside the floating
// area of Floating3DItemOverlayUIsHandler in an endless chain of move legs and reacts to a tap
// that the event system brings to its collider through the overlay camera's physics raycaster.
//
// Movement:
// - StartFloating(): activates the balloon, cancels the running leg, picks the target picker
//   (GetRandomPointOnEdgesOfRectangle in edge mode, else GetRandomPointInRectangle) and starts the
//   chain FloatToRandomPosition(next), where next starts the following leg the same way; in edge
//   mode each arrival first starts the next leg, then calls OnHitToBorder.
// - A leg (FloatToPosition) is a move tween to the target lasting distance / speed, eased by the
//   curve (or a named ease), on unscaled time: balloons keep drifting while time is stopped. A leg
//   of distance 0 lasts 0 s, and the tween system completes such a tween on its next update, not
//   synchronously, so the chain never recurses. A new leg cancels the one held before (without
//   its completion), so two move tweens never drive the balloon at once.
// - UpdateFloating(): when a leg is held, cancels it and starts floating afresh (new targets from
//   the current area). StopFloating() cancels the leg; Disable() also deactivates the balloon.
// - Edges: a value r in [0, 1] picks the edge by a = trunc(r * 1000) mod 2 and b = trunc(r * 100)
//   mod 2 (PickEdge); the edge just used is replaced by its neighbour, so two legs in a row never
//   end on the same edge. Edge points stay half the balloon's collider width inside the area.
//
// Design choices:
// - A speed below kMinSpeed (scene data such as 0) would divide by zero: it is logged and
//   kMinSpeed is used.
// - Without a collider the balloon's width counts as 0.
//
// Editor-set fields (scene builder code, through the setters): speed, movement curve, collider,
// edge mode.

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Floating3DItemOverlayUIElement : public engine::Component, public engine::IPointerDownHandler {
public:
    enum class Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    static constexpr float kMinSpeed = 0.01f;

    // The edge that the random value r picks after the edge `last`.
    static Edges PickEdge(float r, Edges last);

    void StartFloating();
    void UpdateFloating();
    void StopFloating();
    void Disable();

    void FloatToPosition(engine::Vector3 target, const engine::AnimationCurve& curve,
                         std::optional<float> customSpeed = std::nullopt,
                         std::function<void()> onComplete = {});
    void FloatToPosition(engine::Vector3 target, engine::Ease ease,
                         std::optional<float> customSpeed = std::nullopt,
                         std::function<void()> onComplete = {});
    void FloatToRandomPosition(std::function<void()> onComplete);
    engine::Vector3 GetRandomPointInRectangle() const;
    engine::Vector3 GetRandomPointOnEdgesOfRectangle();

    bool IsFloating() const { return _tweenWrapper.HasActiveTween(); }
    Edges LastContactEdge() const { return _lastContactEdge; }

    void OnPointerDown(const engine::PointerEventPtr& eventData) override;

    // Editor-set fields.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    void SetMovementCurve(engine::AnimationCurve curve) { _movementCurve = std::move(curve); }
    void SetCollider(engine::Ref<engine::SphereCollider> collider) { _collider = std::move(collider); }
    void SetOnlyBounceFromEdges(bool value) { _onlyBounceFromEdges = value; }

protected:
    Floating3DItemOverlayUIElement() = default;

    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() = 0;

private:
    engine::TweenHandle StartLeg(engine::Vector3 target, std::optional<float> customSpeed);
    void Hold(engine::TweenHandle leg, std::function<void()> onComplete);
    void FloatOn();

    float _speed = 1.0f;
    engine::AnimationCurve _movementCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::SphereCollider> _collider;
    bool _onlyBounceFromEdges = false;
    engine::TweenWrapper _tweenWrapper;
    bool _pickEdges = false;
    Edges _lastContactEdge = Edges::None;
};

}  // namespace game
