/*
 * Holds a camera's lens settings and converts points between world, viewport (0 to 1) and screen
 * space. Conversions run through the viewport: world points become camera-local, are divided by
 * HalfExtents() and then stretched over PixelRect(); the reverse path undoes these steps. In both
 * directions z carries the depth along the view direction. The matrices use the same pose and
 * extents but flip z. Enabling and disabling the component adds it to and removes it from the
 * RenderSystem's camera list, which Main() and AllCameras() query.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Keeps the perspective near plane off the eye, where the projection breaks down and
// ViewportPointToRay() would get a zero direction.
constexpr float kMinPerspectiveNear = 1e-3f;
constexpr float kMinDepthRange = 0.01f;
}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        log::Error("camera '{}': field of view {} is outside (0, 180); kept {}", gameObject().Name(), degrees,
                   _fieldOfView);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        log::Error("camera '{}': orthographic size {} is not positive; kept {}", gameObject().Name(), size,
                   _orthographicSize);
        return;
    }
    _orthographicSize = size;
}

void Camera::SetNearClipPlane(float distance) {
    if (!std::isfinite(distance)) {
        log::Error("camera '{}': near clip plane {} is not finite; kept {}", gameObject().Name(), distance,
                   _near);
        return;
    }
    // Zero and negative distances are stored as given; EffectiveNear() raises them for
    // perspective, while an orthographic view uses them unchanged.
    _near = distance;
}

float Camera::EffectiveNear() const {
    return _orthographic ? _near : Mathf::Max(_near, kMinPerspectiveNear);
}

float Camera::EffectiveFar() const {
    // Keeps the depth range from being empty or reversed: near 5 and far 2 give a far plane of
    // 5.01.
    return Mathf::Max(_far, EffectiveNear() + kMinDepthRange);
}

Vector2 Camera::TargetSize() const {
    if (_target) return {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    // The part of the view outside the target is cut off: x from -0.25 to 0.5 on an 800 pixel
    // target covers 0 to 400. The Max below turns a reversed rectangle into an empty one.
    const float x0 = Mathf::Clamp01(_rect.xMin()), x1 = Mathf::Clamp01(_rect.xMax());
    const float y0 = Mathf::Clamp01(_rect.yMin()), y1 = Mathf::Clamp01(_rect.yMax());
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, Mathf::Max(x0, x1) * size.x,
                            Mathf::Max(y0, y1) * size.y);
}

int Camera::PixelWidth() const {
    return Mathf::RoundToInt(PixelRect().width);
}
int Camera::PixelHeight() const {
    return Mathf::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rectangle falls back to 1, which avoids a division by zero.
    return (r.width > 0.0f && r.height > 0.0f) ? r.width / r.height : 1.0f;
}

void Camera::Render() {
    RenderSystem::Get().RenderCamera(*this);
}

Camera* Camera::Main() {
    World* world = World::TryCurrent();
    RenderSystem* rs = world ? world->FindSystem<RenderSystem>() : nullptr;
    if (!rs) return nullptr;
    // With several cameras tagged, the first in creation order wins.
    for (Camera* c : rs->CamerasByCreation())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    World* world = World::TryCurrent();
    RenderSystem* rs = world ? world->FindSystem<RenderSystem>() : nullptr;
    return rs ? rs->Cameras() : std::vector<Camera*>{};
}

int Camera::AllCamerasCount() {
    return static_cast<int>(AllCameras().size());
}

// Camera space looks down negative z, while Forward() is positive z, hence the flip applied last:
// a point 5 units ahead gets z = -5. The transform's scale plays no part.
Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The inverse of the rigid pose built directly (rotation back, then translation back), which
    // keeps more precision than inverting the 4x4 matrix.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::Rotate(Quaternion::Inverse(transform().Rotation())) *
           Matrix4x4::Translate(-transform().Position());
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    // The z flip is its own inverse, so here it is applied first, before the pose.
    return Matrix4x4::TRS(transform().Position(), transform().Rotation(), Vector3::one) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        const Vector2 h = HalfExtents();
        return Matrix4x4::Ortho(-h.x, h.x, -h.y, h.y, EffectiveNear(), EffectiveFar());
    }
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), EffectiveNear(), EffectiveFar());
}

// Orthographic extents are world units at any depth; perspective ones are those at depth 1 and
// must be multiplied by the depth. A 90 degree field of view with aspect 2 gives (2, 1).
Vector2 Camera::HalfExtents() const {
    const float aspect = Aspect();
    if (_orthographic) return {_orthographicSize * aspect, _orthographicSize};
    const float t = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {t * aspect, t};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Camera-local coordinates (x right, y up, z = depth along Forward()).
    const Vector3 local = Quaternion::Inverse(transform().Rotation()) * (world - transform().Position());
    const Vector2 h = HalfExtents();
    // The perspective divide: with extents (2, 1), local (1, 0, 2) gives nx = 1 / 4 and viewport x
    // = 0.625.
    const float scale = _orthographic ? 1.0f : local.z;
    const float nx = local.x / (h.x * scale), ny = local.y / (h.y * scale);
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 h = HalfExtents();
    const float depth = viewport.z;
    // Undoes that divide: viewport x 0.625 at depth 2 gives 0.25 * 2 * 2 = 1 again.
    const float scale = _orthographic ? 1.0f : depth;
    const Vector3 local((viewport.x * 2.0f - 1.0f) * h.x * scale, (viewport.y * 2.0f - 1.0f) * h.y * scale,
                        depth);
    return transform().Position() + transform().Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, EffectiveNear()});
    if (_orthographic) return Ray(onNear, transform().Forward());
    // Perspective rays fan out from the eye but start on the near plane; orthographic ones,
    // handled above, run parallel.
    return Ray(onNear, onNear - transform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    RenderSystem::Add(RenderSystem::Get()._cameras, *this);
}

void Camera::OnDisable() {
    // Looks the system up step by step, since a camera may be disabled when no world is current;
    // then there is no list to leave.
    if (World* world = World::TryCurrent())
        if (RenderSystem* rs = world->FindSystem<RenderSystem>()) RenderSystem::Remove(rs->_cameras, *this);
}

}  // namespace engine
