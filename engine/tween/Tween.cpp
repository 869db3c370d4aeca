/*
 * Implements the static tween calls as a thin layer over the TweenSystem. Creating calls pack
 * their target into a Vector4, let the system make the tween and wrap the returned id in a handle.
 * Control calls look the system up first and do nothing when there is none. No tween state is kept
 * here.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using tween_detail::Kind;

namespace {

// For creating calls, which need a current world.
TweenSystem& System() {
    return World::Current().GetSystem<TweenSystem>();
}

// For Kill by host and KillAll: null when there is no world or the lookup finds no system, so
// cleanup code can call them without a world.
TweenSystem* ExistingSystem() {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<TweenSystem>() : nullptr;
}

// The axis (0 = x, 1 = y, 2 = z) matters to the single-axis kinds; the others leave it at 0.
TweenHandle Make(Kind kind, Transform& t, const Vector4& to, float seconds, int axis = 0) {
    return TweenHandle(System().CreateTransformTween(kind, t, to, seconds, axis));
}

}  // namespace

TweenHandle Tween::Move(Transform& t, const Vector3& to, float seconds) {
    return Make(Kind::Move, t, Vector4(to), seconds);
}
TweenHandle Tween::MoveLocal(Transform& t, const Vector3& to, float seconds) {
    return Make(Kind::MoveLocal, t, Vector4(to), seconds);
}
TweenHandle Tween::MoveX(Transform& t, float to, float seconds) {
    // The target sits in the first component whatever the axis: MoveY to 3 passes {3, 0, 0, 0}
    // with axis 1. The axis number alone selects the coordinate.
    return Make(Kind::MoveAxis, t, {to, 0, 0, 0}, seconds, 0);
}
TweenHandle Tween::MoveY(Transform& t, float to, float seconds) {
    return Make(Kind::MoveAxis, t, {to, 0, 0, 0}, seconds, 1);
}
TweenHandle Tween::MoveZ(Transform& t, float to, float seconds) {
    return Make(Kind::MoveAxis, t, {to, 0, 0, 0}, seconds, 2);
}
TweenHandle Tween::MoveLocalX(Transform& t, float to, float seconds) {
    return Make(Kind::MoveLocalAxis, t, {to, 0, 0, 0}, seconds, 0);
}
TweenHandle Tween::MoveLocalY(Transform& t, float to, float seconds) {
    return Make(Kind::MoveLocalAxis, t, {to, 0, 0, 0}, seconds, 1);
}
TweenHandle Tween::MoveLocalZ(Transform& t, float to, float seconds) {
    return Make(Kind::MoveLocalAxis, t, {to, 0, 0, 0}, seconds, 2);
}
TweenHandle Tween::Rotate(Transform& t, const Vector3& eulerTo, float seconds) {
    // The target stays as Euler angles and is not turned into a quaternion, which would lose whole
    // turns such as 720 degrees.
    return Make(Kind::Rotate, t, Vector4(eulerTo), seconds);
}
TweenHandle Tween::RotateLocal(Transform& t, const Vector3& eulerTo, float seconds) {
    return Make(Kind::RotateLocal, t, Vector4(eulerTo), seconds);
}
TweenHandle Tween::RotateAround(Transform& t, const Vector3& axis, float degrees, float seconds) {
    // Bypasses Make because it needs both an axis vector and an angle, not one target value.
    return TweenHandle(System().CreateRotateAround(t, axis, degrees, seconds));
}
TweenHandle Tween::Scale(Transform& t, const Vector3& to, float seconds) {
    return Make(Kind::Scale, t, Vector4(to), seconds);
}

// All Value overloads end here with their type erased: a float travels in x with the rest 0, and
// the setter unpacks it again. The setter can be empty, as MakeSetter returns none for an empty
// std::function.
TweenHandle Tween::MakeValue(GameObject& host, const Vector4& from, const Vector4& to, float seconds,
                             tween_detail::Setter setter) {
    return TweenHandle(System().CreateValue(host, from, to, seconds, std::move(setter)));
}

TweenHandle Tween::DelayedCall(GameObject& host, float seconds, std::function<void()> fn) {
    return TweenHandle(System().CreateCall(host, seconds, std::move(fn)));
}

SequenceHandle Tween::Sequence(GameObject& host) {
    return SequenceHandle(System().CreateSequence(host));
}

void Tween::Kill(TweenId id, bool callOnComplete) {
    // Finds the system from the id. If there is none the call is silently ignored, unlike
    // SequenceHandle::Append, which logs a warning.
    if (TweenSystem* s = TweenSystem::Find(id)) s->Kill(id, callOnComplete);
}

void Tween::Kill(const GameObject& host, bool callOnComplete) {
    if (TweenSystem* s = ExistingSystem()) s->Kill(host, callOnComplete);
}

void Tween::Kill(const GameObject& host, TweenId id, bool callOnComplete) {
    // The id picks the tween; the host is passed along as a condition on it.
    if (TweenSystem* s = TweenSystem::Find(id)) s->Kill(host, id, callOnComplete);
}

void Tween::KillAll() {
    if (TweenSystem* s = ExistingSystem()) s->KillAll();
}

bool Tween::IsActive(TweenId id) {
    // Asks through a handle, so this and TweenHandle::IsActive() cannot disagree.
    return TweenHandle(id).IsActive();
}

}  // namespace engine
