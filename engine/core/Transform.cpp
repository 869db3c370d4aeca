/*
 * Treats the local position, rotation and scale as the source of truth and derives the world pose
 * from them on demand. Pose setters, including those that take world values, write local fields
 * and mark the subtree dirty; the next world read refreshes the cache, the parent's first.
 * SetParent keeps child lists, scene roots and object ownership in step, while the sibling
 * functions work on whichever list holds this transform.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

void Transform::MarkDirty() {
    // Walks the whole subtree: a consumer may have cleared HasChanged on any descendant, so an
    // early stop at an already-dirty child could leave a moved transform reading unchanged.
    _dirty = true;
    _hasChanged = true;
    for (Transform* c : _children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!_dirty) return;
    if (_parent) {
        // This call refreshes the parent's whole cache, so it must come before the direct read of
        // the parent's _worldRotation below.
        const Matrix4x4& pm = _parent->LocalToWorldMatrix();
        _worldRotation = (_parent->_worldRotation * _localRotation).Normalized();
        _worldPosition = pm.MultiplyPoint3x4(_localPosition);
        _localToWorld = pm * Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    } else {
        _worldRotation = _localRotation;
        _worldPosition = _localPosition;
        _localToWorld = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    }
    _dirty = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return _worldPosition;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

// Multiplies scales axis by axis up the chain and ignores rotation: a local x scale of 3 under a
// parent's 2 gives 6. Under a rotated, unevenly scaled parent the result is only an approximation.
Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    return Vector3::Scale(_parent->LossyScale(), _localScale);
}

void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation. Normalizing keeps rounding errors from
    // building up over repeated turns.
    _localRotation = _parent ? (Quaternion::Inverse(_parent->Rotation()) * q).Normalized() : q.Normalized();
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return LocalToWorldMatrix().Inverse().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta is rotated but not scaled, so its length is in world units whatever
    // the object's scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * r);
    else
        SetRotation(r * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point and the object's own rotation are turned by the same q, so the
    // object keeps its facing relative to the point.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - Position();
    // The limit is on the squared length, so targets nearer than about 1e-6 units give no usable
    // direction and leave the rotation as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (parent == _parent) return;
    if (self._inDestruction || (parent && parent->gameObject()._inDestruction)) {
        log::Error("cannot re-parent '{}' while it or its new parent is being destroyed", self.Name());
        return;
    }
    // IsChildOf() is true for the transform itself, so self-parenting is refused here too. A cycle
    // would make upward walks such as Root() endless.
    if (parent && parent->IsChildOf(*this)) {
        log::Error("cannot make '{}' a child of its own descendant '{}'", self.Name(), parent->gameObject().Name());
        return;
    }
    // Read before unlinking, because these values are computed through the old parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    if (_parent)
        std::erase(_parent->_children, this);
    else
        self._scene->RemoveRoot(*this);

    // A child must be owned by its parent's scene. A null parent leaves the object in the scene it
    // is already in.
    if (parent && &parent->gameObject().GetScene() != self._scene) {
        self._scene->MoveSubtree(*this, parent->gameObject().GetScene());
    }
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    else
        self._scene->AddRoot(*this);

    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPos);
            _localRotation = (Quaternion::Inverse(parent->Rotation()) * worldRot).Normalized();
            const Vector3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0
            // gives 0 instead of infinity.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            _localScale = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    // Needed even when the local pose was kept, since the cached world values came from the old
    // parent.
    MarkDirty();
    // Runs after links and pose are settled; a root counts as having an active parent.
    self.RefreshActive(parent ? parent->gameObject().ActiveInHierarchy() : true);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : gameObject().GetScene().Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : gameObject()._scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the size is the last valid position: in a list of 4, index 9
    // becomes 3 and the transform goes to the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Consumes one name per turn: "Arm/Hand" first picks the direct child "Arm", then looks for "Hand"
// among that child's children. The first sibling with a matching name is taken without
// backtracking, so a second "Arm" is not searched. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->_children) {
            if (c->gameObject().Name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

}  // namespace engine
