#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// Conventions: y up, z forward, x right, left-handed; rotations are quaternions, Euler angles
// in degrees (see engine/math/Math.h). World values are cached and recomputed lazily when the
// transform or one of its parents changed.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Pose relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);

    // Axes of the world rotation.
    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.Position(), worldUp);
    }

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is kept
    // and the local pose recomputed; without it the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;  // nullptr when out of range
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or by a path of names separated by '/' ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself, as the familiar engine
    void DetachChildren();

    // Set whenever the world pose of this transform changed (also through a parent); cleared by
    // whoever consumes it (the physics sync).
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }

private:
    friend class GameObject;
    friend class Scene;
    Transform() = default;

    void MarkDirty();
    void UpdateWorld() const;
    void Unlink();

    Vector3 _localPosition = Vector3::zero;
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale = Vector3::one;
    Transform* _parent = nullptr;       // maintained by SetParent and destruction
    std::vector<Transform*> _children;  // sibling order

    mutable bool _dirty = true;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Matrix4x4 _localToWorld;
    bool _hasChanged = true;
};

}  // namespace engine
