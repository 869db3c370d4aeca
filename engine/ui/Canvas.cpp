/*
 * Lays out root canvases and ranks them front to back. Enabling, screen resizes, the layout
 * setters and ForceUpdateCanvases lead to Refresh, which measures the covered pixels, takes a
 * factor from the scaler and from these drives first the RectTransform, then the Transform. The
 * registry supplies the enabled canvases, while root status is worked out from the parent chain on
 * each query, so reparenting needs no bookkeeping here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A camera canvas without a camera sorts as an overlay, in step with Refresh, where a null camera
// takes the screen-pixel path.
bool IsOverlay(const Canvas& c) {
    return c.renderMode() == RenderMode::ScreenSpaceOverlay ||
           (c.renderMode() == RenderMode::ScreenSpaceCamera && !c.WorldCamera());
}

// Writes only on a difference, so repeated layouts of an unchanged canvas leave its Transform
// untouched; the two helpers below do the same.
void SetPositionIfChanged(Transform& t, const Vector3& p) {
    if (t.Position() != p) t.SetPosition(p);
}
void SetRotationIfChanged(Transform& t, const Quaternion& q) {
    if (t.Rotation() != q) t.SetRotation(q);
}
void SetScaleIfChanged(Transform& t, float s) {
    const Vector3 scale(s, s, s);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
    World::Current().GetSystem<CanvasRegistry>().Add(*this);
    Screen::Resized.Subscribe(*this, [this](int, int) { Refresh(); });
    Refresh();
}

void Canvas::OnDisable() {
    World::Current().GetSystem<CanvasRegistry>().Remove(*this);
    Screen::Resized.Unsubscribe(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = Ref<Camera>(camera);
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    if (!(std::isfinite(distance) && distance > 0.0f)) {
        log::Error("canvas '{}': plane distance {} is not positive; kept {}", gameObject().Name(), distance,
                   _planeDistance);
        return;
    }
    _planeDistance = distance;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    // Tests only that a parent has a canvas, not that it is enabled, so disabling an outer canvas
    // does not turn a nested one into a root.
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Keeps climbing after a hit, so the last one found, the outermost, wins.
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return *root;
}

Canvas& Canvas::RootCanvas() {
    // The static_cast selects the const overload; without it this function would call itself
    // endlessly.
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

RectTransform& Canvas::rectTransform() {
    return RectTransform::Require(gameObject());
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root._renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.WorldCamera();
        case RenderMode::WorldSpace:
            return root.WorldCamera() ? root.WorldCamera() : Camera::Main();
    }
    return nullptr;
}

Vector2 Canvas::CoveredPixels(const Camera* camera) const {
    if (camera) return camera->PixelRect().size();
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void Canvas::Refresh() {
    if (!IsRootCanvas()) return;
    if (_renderMode == RenderMode::WorldSpace) {
        // The factor is reset so that one from an earlier screen mode does not linger; the
        // transforms keep their values.
        _scaleFactor = 1.0f;
        return;
    }
    const Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    const Vector2 pixels = CoveredPixels(camera);
    // Returning here keeps the previous layout and factor, and keeps a zero height out of the
    // division at the end.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f)) return;  // an empty camera rect covers nothing

    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->IsActiveAndEnabled() ? scaler->ComputeScaleFactor(pixels) : 1.0f;

    RectTransform& rt = rectTransform();
    rt.SetAnchorMin(Vector2::zero);
    rt.SetAnchorMax(Vector2::zero);
    rt.SetPivot(Vector2(0.5f, 0.5f));
    // For 1920 x 1080 pixels and a factor of 2 the size is 960 x 540 units; as an overlay the
    // canvas is then centred at (960, 540) with scale 2 and covers the screen again.
    rt.SetSizeDelta(pixels / _scaleFactor);

    Transform& t = transform();
    if (!camera) {
        SetPositionIfChanged(t, Vector3(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f));
        SetRotationIfChanged(t, Quaternion::identity);
        SetScaleIfChanged(t, _scaleFactor);
        return;
    }
    // Facing the camera at the plane distance, one pixel of its rect per 1 / scale canvas units.
    const float d = _planeDistance;
    // Top and bottom of the view at depth d give its world height there, and dividing by the pixel
    // height gives the world size of one pixel. With 10 world units over 1000 pixels that is 0.01,
    // so a factor of 2 makes one canvas unit 0.02 world units.
    const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, d});
    const Vector3 bottom = camera->ViewportToWorldPoint({0.5f, 0.0f, d});
    SetPositionIfChanged(t, camera->ViewportToWorldPoint({0.5f, 0.5f, d}));
    SetRotationIfChanged(t, camera->transform().Rotation());
    SetScaleIfChanged(t, (top - bottom).Magnitude() / pixels.y * _scaleFactor);
}

void Canvas::ForceUpdateCanvases() {
    // TryCurrent lets a call made while no world exists do nothing.
    World* world = World::TryCurrent();
    if (!world) return;
    for (Canvas* c : world->GetSystem<CanvasRegistry>().Canvases())
        if (c->IsRootCanvas()) c->Refresh();
}

std::vector<Canvas*> Canvas::RootCanvasesFrontToBack() {
    std::vector<Canvas*> roots;
    World* world = World::TryCurrent();
    if (!world) return roots;
    for (Canvas* c : world->GetSystem<CanvasRegistry>().Canvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // A later key counts only when the earlier ones tie: overlays with orders 0 and 5 and a camera
    // canvas with order 99 come out as 5, 0, 99. The creation serial settles equal orders, which
    // std::sort alone would leave in an unspecified sequence.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = IsOverlay(*a), bo = IsOverlay(*b);
        if (ao != bo) return ao;
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() > b->SortingOrder();
        return a->CreationSerial() > b->CreationSerial();
    });
    return roots;
}

}  // namespace engine
